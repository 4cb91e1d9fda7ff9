/*
 * Converts a pointer's place along the track to a ratio from 0 to 1, then to a value from -1 to 1,
 * and shows that value as a frozen animation pose. One pointer holds the slider from press to
 * release, and letting go returns it to the middle. The pose is applied on each change and again
 * every frame.
 */
#include "flow/widgets/slider_control.h"

#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(SliderControl, limits, animator, dragProgressAnimation, group, direction, offsetRelativeToTouchDown);

Animator* SliderControl::GetAnimator() const {
    return animator.Get();
}

bool SliderControl::Enabled() const {
    return group->interactable;
}

void SliderControl::SetEnabled(bool enabled) {
    group->interactable = enabled;
    if (!enabled) Release();
}

void SliderControl::Release() {
    _pressedId = c_noPointerId;
    UpdateRatio(kMiddle);
}

void SliderControl::UpdateRatio(float ratio) {
    // A ratio of 0.75 gives 0.5, and a ratio of 0 gives -1.
    _value = (ratio - kMiddle) * 2;
    ShowPose();
}

void SliderControl::OnPointerDown(PointerEvent& event) {
    // Without a group the slider takes presses.
    if (Pressed() || (group && !Enabled())) return;
    _pressedId = event.pointerId;
    // Passing the middle as zero gives the unshifted place on the track. In relative mode the
    // press only records it, and the value waits for the first drag.
    _startRatio = offsetRelativeToTouchDown ? Ratio(event, kMiddle) : kMiddle;
    if (!offsetRelativeToTouchDown) UpdateProgress(event);
}

void SliderControl::OnPointerUp(PointerEvent& event) {
    if (event.pointerId == _pressedId) Release();
}

void SliderControl::OnDrag(PointerEvent& event) {
    if (event.pointerId == _pressedId) UpdateProgress(event);
}

float SliderControl::Ratio(const PointerEvent& event, float zero) const {
    const RectAxis axis = direction == Direction::Horizontal ? kHorizontal : kVertical;
    const Rect track = limits->GetRect();
    const float along = (limits->ScreenToLocal(event.position) - track.Min())[axis] / track.Size()[axis];
    // Clamped only after the shift, so travel beyond the track still counts. A finger that landed
    // at 0.3 and moved to 0.5 gives 0.7, a value of 0.4.
    return Clamp01(along - (zero - kMiddle));
}

void SliderControl::ShowPose() {
    // A value set before the animator is ready is not lost, since the next frames try again.
    if (!animator || !animator->IsInitialized()) return;
    animator->Play(dragProgressAnimation, 0, _value * 0.5f + kMiddle);
    // Evaluates the pose without moving time on; the zero speed below then holds it.
    animator->Update(0);
    animator->speed = 0;
}

}  // namespace Varkel
