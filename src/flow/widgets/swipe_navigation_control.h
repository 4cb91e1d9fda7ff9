#pragma once

#include "flow/widgets/single_pointer_control.h"

namespace Varkel {

/// Turns the movement of a held pointer into a smoothed steering input.
class SwipeNavigationControl : public SinglePointerControl {
    VARKEL_TYPE(SwipeNavigationControl, SinglePointerControl);

    float edgeInput = 5;       ///< The input on an axis while the pointer is beyond `swipeArea` on it.
    float sensitivity = 0.1f;  ///< Input for each canvas unit moved in a frame.
    Ref<RectTransform> swipeArea;
    /// Above 0, a swipe gives the input that it would at this many frames a second, whatever the real rate.
    float referenceFrameRate = 0;

    /// Zero while nobody holds the control; it dies away under a still finger.
    Vector2 Input() const { return _input; }

    using SinglePointerControl::ToLocal;
    static Vector2 ToLocal(const RectTransform& canvas, const RectTransform& rect, Vector2 screenPosition);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Vector2 _lastPointer;
    Vector2 _input;
};

}  // namespace Varkel
