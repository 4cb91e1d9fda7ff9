#pragma once

#include <limits>

#include "platform/scene/behaviour.h"

namespace Varkel {
class BaseLevelPlayer;
class Button;
class Label;
class MenuManager;
class RectTransform;
}  // namespace Varkel

namespace Varkel::Kolvark {

class KolvarkGameContext;

/// A button that starts a rewarded ad, with a look for waiting on the ad and a count of the ads watched.
class RewardedButton {
    VARKEL_RECORD(RewardedButton);

    enum class ButtonState { Normal, Loading, Downloading };
    static constexpr int kNoCount = std::numeric_limits<int>::max();

    Ref<Button> button;
    /// Shown while `Normal`, and while `Loading`.
    Ref<RectTransform> res;
    Ref<RectTransform> loadingRes;
    /// Optional; reads as "1/3".
    Ref<Label> rwCountText;

    /// Starts afresh in the normal state.
    void Configure(MenuManager& manager, int current = kNoCount, int target = kNoCount);

    ButtonState State() const { return _state; }
    /// `Downloading` leaves the state as it is.
    void SetState(ButtonState state);

    int CurrentRwCount() const { return _currentRwCount; }
    void SetCurrentRwCount(int count);
    int TargetRwCount() const { return _targetRwCount; }
    void SetTargetRwCount(int count);
    /// Empty without a label.
    std::string Text() const;

    /// These are null before `Configure`.
    MenuManager* Manager() const;
    BaseLevelPlayer* Player() const;
    KolvarkGameContext* Context() const;

private:
    void UpdateGraphics() const;
    void UpdateText() const;

    ButtonState _state = ButtonState::Normal;
    int _currentRwCount = 0;
    int _targetRwCount = 0;
    Ref<MenuManager> _manager;
};

/// Carries a `RewardedButton` on an object that a menu makes from a template.
class RewardedButtonAdapter : public Behaviour {
    VARKEL_TYPE(RewardedButtonAdapter, Behaviour);

    RewardedButton& GetRewardedButton() { return _button; }
    Button* GetButton() const;

    void Configure(MenuManager& manager, int current = RewardedButton::kNoCount,
                   int target = RewardedButton::kNoCount) {
        _button.Configure(manager, current, target);
    }
    void SetState(RewardedButton::ButtonState state) { _button.SetState(state); }

private:
    RewardedButton _button;
};

}  // namespace Varkel::Kolvark
