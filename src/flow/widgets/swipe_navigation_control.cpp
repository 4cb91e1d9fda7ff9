/*
 * Compares the held pointer's position with that of the previous frame and steers the input
 * towards the result. The base class supplies the pointer and the press state. Beyond the swipe
 * area a fixed edge value takes over, so that steering goes on without movement.
 */
#include "flow/widgets/swipe_navigation_control.h"

#include "core/geometry/math_extensions.h"
#include "flow/widgets/joystick.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

namespace {

/// Share of the way to its target that the input covers in a sixtieth of a second.
constexpr float kSmoothing = 0.2f;

}  // namespace

VARKEL_FIELDS(SwipeNavigationControl, edgeInput, sensitivity, swipeArea, referenceFrameRate);

Vector2 SwipeNavigationControl::ToLocal(const RectTransform& canvas, const RectTransform& rect,
                                        Vector2 screenPosition) {
    return Joystick::ToLocal(canvas, rect.GetTransform(), screenPosition);
}

void SwipeNavigationControl::OnCreate() {
    SinglePointerControl::OnCreate();
    GetCanvas().worldCamera = GetCamera();
}

void SwipeNavigationControl::OnDisable() {
    SinglePointerControl::OnDisable();
    // `OnFrame` is the other place that clears the input, so a disabled control would otherwise
    // keep its last value.
    _input = {};
}

void SwipeNavigationControl::OnFrame() {
    if (!Pressed()) {
        _input = {};
        return;
    }
    const Vector2 pointer = PointerPosition();
    // The first frame of a press counts as no movement; otherwise the jump from where the last
    // press ended would become a swipe.
    if (IsDown()) _lastPointer = pointer;
    Vector2 target = (pointer - _lastPointer) * sensitivity;
    // At 30 frames a second with a reference of 60 the divisor is 2, which halves the doubled
    // movement of each frame. A zero time step is skipped to avoid dividing by it.
    if (referenceFrameRate > 0 && Time::UnscaledDelta() > 0) target /= referenceFrameRate * Time::UnscaledDelta();
    _lastPointer = pointer;

    const Vector2 inArea = ToLocal(RectTransform::Of(GetCanvas()), *swipeArea, HeldEvent().position);
    const Rect area = swipeArea->GetRect();
    for (const RectAxis axis : {kHorizontal, kVertical}) {
        // Replaces the swipe on this axis alone: past the right edge x is `edgeInput`, while y
        // still follows the finger.
        if (inArea[axis] < area.Min()[axis]) target[axis] = -edgeInput;
        if (inArea[axis] > area.Max()[axis]) target[axis] = edgeInput;
    }
    _input = LerpUnclamped(_input, target, MathExtensions::CalculateLerpAmount(kSmoothing, Time::Delta()));
}

}  // namespace Varkel
