#pragma once

#include "flow/widgets/single_pointer_control.h"
#include "platform/animation/animator_id.h"

namespace Varkel {

class Animator;

/// A slider whose value, from -1 to 1, holds an animation at a still pose. It springs back to 0 when released.
class SliderControl : public Behaviour, public IPointerPressHandler, public IDragHandler {
    VARKEL_TYPE(SliderControl, Behaviour);

    enum class Direction { Horizontal, Vertical };

    Ref<RectTransform> limits;  ///< The track.
    Ref<Animator> animator;
    AnimatorId dragProgressAnimation;
    Ref<CanvasGroup> group;
    Direction direction = Direction::Horizontal;
    /// Zero is where the finger landed, and otherwise the middle of the track.
    bool offsetRelativeToTouchDown = false;

    float Value() const { return _value; }
    bool Pressed() const { return _pressedId != c_noPointerId; }
    Animator* GetAnimator() const;

    /// Whether the slider takes presses. These hide the component's own flag, which stays on.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void Release();

    void UpdateProgress(const PointerEvent& event) { UpdateRatio(Ratio(event, _startRatio)); }
    /// `ratio` runs from 0 to 1.
    void UpdateRatio(float ratio);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnFrame() override { ShowPose(); }

private:
    static constexpr float kMiddle = 0.5f;

    float Ratio(const PointerEvent& event, float zero) const;
    void ShowPose();

    int _pressedId = c_noPointerId;
    float _startRatio = kMiddle;
    float _value = 0;
};

}  // namespace Varkel
