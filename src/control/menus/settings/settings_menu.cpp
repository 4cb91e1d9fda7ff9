/*
 * Keeps the switch images in step with the stored settings and passes the player's taps on. Each
 * switch tap reads the stored value, stores its opposite and redraws from that. Leaving and
 * restarting are handed over: the first to the opener's callback, the second to the flow
 * controller.
 */
#include "control/menus/settings/settings_menu.h"

#include "control/services/player_settings.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/widgets/ui_item.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/image.h"

namespace Varkel::Kolvark {
namespace {

// Either image may be absent; the other is still updated. Exactly one of the two is active when
// both exist.
void ShowSwitch(const Ref<UIItem>& item, bool isOn) {
    if (!item) return;
    if (const Image* on = UIItem::TryGet(item->images, 0)) on->GetSceneObject().SetActive(isOn);
    if (const Image* off = UIItem::TryGet(item->images, 1)) off->GetSceneObject().SetActive(!isOn);
}

// An item that is present must have at least one button, while an absent item gives null.
Ref<Button> TapOf(const Ref<UIItem>& item) {
    return item ? item->buttons.at(0).button : nullptr;
}

}  // namespace

VARKEL_FIELDS(SettingsMenu, backButton, switchVibrationButton, switchSoundButton, restartButton);

void SettingsMenu::OnCreate() {
    BaseMenu::OnCreate();
    Wire(backButton, this, &SettingsMenu::ExecuteBack);
}

void SettingsMenu::Prepare() {
    BaseMenu::Prepare();
    // The images are set on every Prepare, because the settings may have changed since the menu
    // was last shown.
    UpdateSwitchVibrationButtonImages(VibrationSettingManager::GetEnabled());
    UpdateSwitchSoundButtonImages(SoundSettingManager::GetEnabled());
    Wire(TapOf(switchVibrationButton), this, &SettingsMenu::SwitchVibrationButton);
    Wire(TapOf(switchSoundButton), this, &SettingsMenu::SwitchSoundButton);
    Wire(TapOf(restartButton), this, &SettingsMenu::RestartAction);
}

void SettingsMenu::ExecuteBack() {
    CallIfSet(backButtonAction, *this);
}

void SettingsMenu::SwitchVibrationButton() {
    // The new state comes from the store and not from the images, so a missing image can't upset
    // the switch.
    const bool isOn = !VibrationSettingManager::GetEnabled();
    VibrationSettingManager::SetEnabled(isOn);
    UpdateSwitchVibrationButtonImages(isOn);
}

void SettingsMenu::SwitchSoundButton() {
    const bool isOn = !SoundSettingManager::GetEnabled();
    // Sound needs the context, which holds the audio control; vibration does without it.
    SoundSettingManager::SetEnabled(Flow().Context(), isOn);
    UpdateSwitchSoundButtonImages(isOn);
}

void SettingsMenu::RestartAction() {
    // A refused restart raises no event, so listeners count only restarts that go ahead.
    if (Flow().LevelRestart()) onRestart(*this);
}

void SettingsMenu::UpdateSwitchVibrationButtonImages(bool isOn) const {
    ShowSwitch(switchVibrationButton, isOn);
}

void SettingsMenu::UpdateSwitchSoundButtonImages(bool isOn) const {
    ShowSwitch(switchSoundButton, isOn);
}

}  // namespace Varkel::Kolvark
