#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class Button;
class Image;
class Label;

/// What `LocalAds` shows in place of a full-screen advertisement. The game stands still behind it.
class AdCard : public Behaviour {
    VARKEL_TYPE(AdCard, Behaviour);

    /// Real seconds until the ad counts as watched.
    float seconds = 3;
    Ref<Label> countdown;
    Ref<Image> progress;
    Ref<Button> closeButton;
    /// Appears when the countdown ends, and closes the card too.
    Ref<Button> doneButton;

    /// Raised with whether the countdown had ended. The card is gone by then.
    Event<bool> onClosed;

    void Close();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Draw();

    float _secondsLeft = 0;
    float _gameTimeScale = 1;
};

}  // namespace Varkel
