/*
 * Turns a progress between 0 and 1 into mask padding on every frame, first moving it toward its
 * target while an animation runs.
 */
#include "control/menus/level_end/progression_rect_mask.h"

#include "platform/reflect/describe.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/rect_mask.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ProgressionRectMask, rectMask, maskFactor, speed);

void ProgressionRectMask::SetProgress(float progress) {
    _moveTarget = false;
    _progress = progress;
}

void ProgressionRectMask::Animate(float from, float to) {
    _progress = from;
    _targetProgress = to;
    _moveTarget = true;
}

void ProgressionRectMask::OnFrame() {
    if (_moveTarget) Advance();
    // With a height of 200, factor (0, 1) and progress 0.25, hidden is (0, 150) and the last
    // padding component becomes 150. A negative factor fills the first two components instead.
    const Vector2 hidden = RectTransform::Of(*rectMask).Size() * (1 - _progress) * maskFactor;
    rectMask->padding = Vector4(glm::max(-hidden, Vector2(0)), glm::max(hidden, Vector2(0)));
}

void ProgressionRectMask::Advance() {
    _progress = MoveTowards(_progress, _targetProgress, speed * Time::Delta());
    if (!Approximately(_progress, _targetProgress)) return;
    // Cleared before the events, so that an animation started by a handler is not cancelled here.
    _moveTarget = false;
    onAnimationEnd();
    if (Approximately(_progress, 1)) onComplete();
}

}  // namespace Varkel::Kolvark
