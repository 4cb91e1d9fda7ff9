/*
 * Links a button on a host menu to the settings menu and stops game time while that is open.
 * Prepare must run before a tap, as it stores the host whose flow controller pushes and pops the
 * settings. Going back undoes the opening: pop, drop the callback, restart time, prepare the host
 * again.
 */
#include "control/menus/settings/settings_menu_extension.h"

#include "control/menus/settings/settings_menu.h"
#include "control/services/player_settings.h"
#include "flow/context/a_game_context.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SettingsMenuExtension, settingsButton, settingsMenuReference, event_settings_tapped, event_Level_Restart);

void SettingsMenuExtension::OnCreate() {
    VibrationSettingManager::Apply();
    // Without a context in the scene, only the vibration setting is applied here.
    if (auto* context = Scene::FindFirst<AGameContext>()) SoundSettingManager::Apply(*context);
}

void SettingsMenuExtension::Prepare(BaseMenu& menu) {
    _parentMenu = menu;
    Wire(settingsButton, this, &SettingsMenuExtension::SettingsButtonAction);
}

SettingsMenu& SettingsMenuExtension::SettingsMenuInstance() {
    return *Ref(settingsMenuReference.GetTypedSafe<SettingsMenu>());
}

void SettingsMenuExtension::SettingsButtonAction() {
    MenuManager& flow = _parentMenu->Flow();
    // A restart or level change under way would push its own menus over the settings and leave the game stopped.
    if (flow.IsBusy() || !flow.CurrentPlayer() || flow.CurrentPlayer()->IsFinished()) return;
    SettingsMenu& settings = SettingsMenuInstance();
    settings.backButtonAction = [this](SettingsMenu& sender) { SettingsBack(sender); };
    settings.onRestart.Renew(this, &SettingsMenuExtension::OnRestart);
    // Time stops only if the menu was really pushed; otherwise no back button would be there to
    // start it again.
    if (flow.PushMenu(settings)) Time::SetScale(0);
    flow.Context().FireAnalyticsEvent(event_settings_tapped);
}

void SettingsMenuExtension::SettingsBack(SettingsMenu& settings) {
    // If the pop is refused, time stays stopped and the callback stays set, so the player can try
    // again.
    if (!_parentMenu->Flow().PopMenuControlled(settings)) return;
    settings.backButtonAction = nullptr;
    Time::SetScale(1);
    // Lets the host refresh whatever it sets up in Prepare, this extension's button included if
    // the host prepares its extensions.
    _parentMenu->Prepare();
}

void SettingsMenuExtension::OnRestart(SettingsMenu& settings) const {
    settings.Flow().Context().FireAnalyticsEvent(event_Level_Restart);
}

}  // namespace Varkel::Kolvark
