#pragma once

#include "flow/menus/base_menu.h"

namespace Varkel {
class Button;
class CanvasGroup;
class LevelFailMenu;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The fail menu while the hand's wounds carry over: restart at full health for an ad, or restart as it is.
class PersistentHealthMenuExtension : public MenuExtension {
    VARKEL_TYPE(PersistentHealthMenuExtension, MenuExtension);

    /// The menu's usual content, and this one's.
    Ref<Transform> standartMenu;
    Ref<Transform> root;
    Ref<Button> refillButton;
    Ref<Button> noThanksButton;
    Ref<CanvasGroup> noThanksButtonGroup;
    /// Real seconds before that group fades in.
    float noThanksButtonDelay = 2;
    std::string remote_noThanksButtonDelay = "global_health_noThanks_delay";
    std::string event_refillButtonEvent = "rw_health_refill";
    std::string event_noThanksButtonEvent = "fail_screen_restart_tapped";

    void Prepare(BaseMenu& menu) override;
    void RefillAction();
    void NoThanksAction();

private:
    void FadeInNoThanks();

    Ref<LevelFailMenu> _menu;
    RoutineManager::Routine _waitingDelayAction;
};

}  // namespace Varkel::Kolvark
