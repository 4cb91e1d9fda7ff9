#pragma once

#include "flow/menus/base_menu.h"

namespace Varkel {
class Button;
class UIItem;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Switches sound and vibration, and restarts the level.
class SettingsMenu : public BaseMenu {
    VARKEL_TYPE(SettingsMenu, BaseMenu);

    Ref<Button> backButton;
    /// Each optional, and tapped by its first button. A switch's first image is its look when on, its second when off.
    Ref<UIItem> switchVibrationButton;
    Ref<UIItem> switchSoundButton;
    Ref<UIItem> restartButton;

    /// Set by whoever opens the menu.
    std::function<void(SettingsMenu&)> backButtonAction;
    /// The flow controller has accepted a restart.
    Event<SettingsMenu&> onRestart;

    void Prepare() override;
    void ExecuteBack();
    void SwitchVibrationButton();
    void SwitchSoundButton();
    void RestartAction();
    void UpdateSwitchVibrationButtonImages(bool isOn) const;
    void UpdateSwitchSoundButtonImages(bool isOn) const;

private:
    void OnCreate() override;
};

}  // namespace Varkel::Kolvark
