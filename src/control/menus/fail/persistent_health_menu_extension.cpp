/*
 * Swaps the fail menu's usual content for a choice between refilling health and going on without,
 * when the current game has persistent health on. Prepare makes that choice, wires both buttons
 * and holds the second one back for a delay. Refilling goes through a reward claim and restarts
 * only once that is claimed, while declining reports an event and restarts at once. Both paths
 * work through _menu, so Prepare has to run first.
 */
#include "control/menus/fail/persistent_health_menu_extension.h"

#include "control/game_component.h"
#include "control/menus/remote_delay.h"
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kFadeSeconds = 0.17f;

}  // namespace

VARKEL_FIELDS(PersistentHealthMenuExtension, standartMenu, root, refillButton, noThanksButton, noThanksButtonGroup,
              noThanksButtonDelay, remote_noThanksButtonDelay, event_refillButtonEvent, event_noThanksButtonEvent);

void PersistentHealthMenuExtension::Prepare(BaseMenu& menu) {
    _menu = MenuReference::Cast<LevelFailMenu>(&menu);
    const GameComponent::Data* game = GameComponent::Current(menu.Flow());
    const bool isOn = game && game->IsPersistentHealthEnabled();
    standartMenu->GetSceneObject().SetActive(!isOn);
    root->GetSceneObject().SetActive(isOn);
    if (!isOn) return;

    Wire(noThanksButton, this, &PersistentHealthMenuExtension::NoThanksAction);
    Wire(refillButton, this, &PersistentHealthMenuExtension::RefillAction);
    // A delay or fade from an earlier Prepare would otherwise bring the button back too soon,
    // after the lines below have hidden it.
    _waitingDelayAction.Stop();
    noThanksButtonGroup->interactable = false;
    noThanksButtonGroup->alpha = 0;
    _waitingDelayAction = menu.GetActionManager().DoAction(
        [this](bool completed) {
            if (completed) FadeInNoThanks();
        },
        GetRemoteDelay(remote_noThanksButtonDelay, noThanksButtonDelay));
}

void PersistentHealthMenuExtension::FadeInNoThanks() {
    // The button takes taps from the start of the fade, while it is still almost transparent.
    noThanksButtonGroup->interactable = true;
    // Kept in the same handle as the delay, so that the stop in Prepare ends a running fade too.
    _waitingDelayAction = _menu->GetActionManager().DoRoutine(
        [this](float progress) { noThanksButtonGroup->alpha = progress; }, kFadeSeconds);
}

void PersistentHealthMenuExtension::RefillAction() {
    // Keeps the player from pressing either button while the claim is pending. The callback lifts
    // this before it looks at the result, so a failed claim leaves both choices open.
    _menu->SetInteractable(false);
    const Ref game(GameComponent::Current(_menu->Flow()));
    // The callback holds its own references instead of this, and tests them, because the menu or
    // the game may be gone when the result arrives.
    _menu->Flow().Context().ClaimReward(event_refillButtonEvent,
                                        [menu = _menu, game](AGameContext::ClaimResult result) {
                                            if (!menu) return;
                                            menu->SetInteractable(true);
                                            if (result != AGameContext::ClaimResult::Claimed || !game) return;
                                            menu->Restart();
                                            game->FillCharacterHealth();
                                        });
}

void PersistentHealthMenuExtension::NoThanksAction() {
    _menu->Flow().Context().FireAnalyticsEvent(event_noThanksButtonEvent);
    _menu->Restart();
}

}  // namespace Varkel::Kolvark
