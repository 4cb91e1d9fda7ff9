#pragma once

#include "control/bonus/bonus_timer_component.h"
#include "flow/menus/base_menu.h"

namespace Varkel {
class Image;
class Label;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Swaps the HUD's level group for the countdown in a bonus level.
class BonusLevelExtension : public MenuExtension {
    VARKEL_TYPE(BonusLevelExtension, MenuExtension);

    Ref<SceneObject> levelParent;
    Ref<SceneObject> bonusParent;
    /// Hidden in every level, so keep the label and the bar out of it.
    Ref<SceneObject> timerParent;
    Ref<Label> timeText;
    Ref<Image> progressBar;

    void Prepare(BaseMenu& menu) override;
    /// Showing the same countdown again leaves its count alone.
    void SetActive(bool enable);

private:
    void ShowTime(int seconds);

    int _currentTime = 0;
    Ref<LevelPlayer> _player;
    Ref<BonusTimerComponent::Data> _timer;
};

}  // namespace Varkel::Kolvark
