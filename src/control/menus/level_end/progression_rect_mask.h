#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class RectMask;
}

namespace Varkel::Kolvark {

/// Reveals a share of a picture by padding its mask.
class ProgressionRectMask : public Behaviour {
    VARKEL_TYPE(ProgressionRectMask, Behaviour);

    Ref<RectMask> rectMask;
    /// The way in which the picture appears: from the bottom up unless changed.
    Vector2 maskFactor{0, 1};
    /// Share of the picture in a second of game time.
    float speed = 0.25f;

    Event<> onAnimationEnd;
    /// Follows `onAnimationEnd` when the picture is whole.
    Event<> onComplete;

    float Progress() const { return _progress; }
    bool IsAnimating() const { return _moveTarget && IsActiveAndEnabled(); }
    /// Ends an animation without its events.
    void SetProgress(float progress);
    void Animate(float from, float to);

private:
    void OnFrame() override;
    void Advance();

    float _progress = 0;
    float _targetProgress = 0;
    bool _moveTarget = false;
};

}  // namespace Varkel::Kolvark
