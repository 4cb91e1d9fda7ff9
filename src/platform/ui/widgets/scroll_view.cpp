/*
 * Moves the content under a fixed view by drags and flings. Offset measures where the content lies
 * now and ScrollTo applies a wanted offset, so no scroll position is stored. A drag moves the
 * content at once, while OnFrame turns the summed steps into a speed that carries on after
 * release.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/reflect/describe.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

namespace {

/// Share of its speed that a fling still has after a second.
constexpr float kGlide = 0.1f;
/// How quickly the remembered speed follows the finger, per second.
constexpr float kSpeedTracking = 15;

}  // namespace

VARKEL_FIELDS(ScrollView, content, horizontal, vertical);

Vector2 ScrollView::NormalizedPosition() const {
    return glm::clamp(Offset() / glm::max(Range(), kTinyLength), 0.f, 1.f);
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // Sizes must be current before Range is read.
    Layout::Rebuild(GetSceneObject());
    _velocity = {};
    ScrollTo(position * Range());
}

void ScrollView::OnBeginDrag(PointerEvent&) {
    _dragging = true;
    _velocity = {};
}

void ScrollView::OnDrag(PointerEvent& event) {
    const RectTransform& view = RectTransform::Of(*this);
    // Earlier point less later one: a finger that rises by 10 lowers the offset by 10, which lifts
    // the content.
    const Vector2 step = view.ScreenToLocal(event.position - event.delta) - view.ScreenToLocal(event.position);
    _dragged += step;
    ScrollTo(Offset() + step);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::OnFrame() {
    const float dt = Time::UnscaledDelta();
    // A frame without time keeps the summed steps for the next one.
    if (!content || dt <= 0) return;
    const Vector2 dragged = std::exchange(_dragged, {});
    _velocity = _dragging ? Lerp(_velocity, dragged / dt, kSpeedTracking * dt) : _velocity * std::pow(kGlide, dt);
    ScrollTo(Offset() + (_dragging ? Vector2() : _velocity * dt));
}

Vector2 ScrollView::Range() const {
    return content->Size() - RectTransform::Of(*this).Size();
}

Vector2 ScrollView::Offset() const {
    content->Drive();
    const Vector2 corner = ToVector2(content->GetTransform().LocalPosition()) + content->GetRect().Min();
    return RectTransform::Of(*this).GetRect().Min() - corner;
}

void ScrollView::ScrollTo(Vector2 offset) {
    // Content that is too small to scroll rests where its pivot puts it.
    const Vector2 range = Range();
    // On each axis one of the two terms is zero: a range of 300 clamps to 0 to 300, while a range
    // of -40 with a pivot of 0.25 gives -10.
    offset = glm::clamp(offset, Vector2(0), glm::max(range, 0.f)) + glm::min(range, 0.f) * content->pivot;
    content->SetAnchoredPosition(content->AnchoredPosition() + (Offset() - offset) * Vector2(horizontal, vertical));
}

}  // namespace Varkel
