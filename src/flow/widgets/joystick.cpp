/*
 * Turns a press and the drags after it into an axis vector measured from an origin in the
 * component's own space. The press sets the origin, a drag recomputes the axis and may pull the
 * origin along, and the release clears the axis and reports whether a drag took place. Visibility
 * depends on the pressed state as well as on the settings, so it is refreshed whenever either
 * changes through a method here.
 */
#include "flow/widgets/joystick.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(Joystick, radius, followFingerRadius, visualOffset, thumbMovementRate, backgroundVisual, thumbVisual,
              _visualsEnabled, visibleWhileResting, visualsRestPosition);

// The screen position becomes a share of the canvas rectangle, then passes through world space
// into the target's space. On a screen 800 wide, x = 200 lands a quarter of the way across the
// canvas.
Vector2 Joystick::ToLocal(const RectTransform& canvas, const Transform& transform, Vector2 screenPosition) {
    const Rect area = canvas.GetRect();
    const Vector2 point = area.Min() + screenPosition / Engine::Get<Screen>().Size() * area.Size();
    return ToVector2(transform.InverseTransformPoint(canvas.GetTransform().TransformPoint(ToVector3(point))));
}

Canvas& Joystick::GetCanvas() const {
    return Ref(GetComponentInParent<Canvas>())->Root();
}

Ray Joystick::WorldOriginRay() const {
    const Vector3 origin = GetTransform().TransformPoint(ToVector3(_origin));
    const Camera* camera = GetCanvas().GetCamera();
    // With no camera there is no eye to start from, so the ray starts at the origin itself and
    // takes a fixed direction.
    if (!camera) return {origin, kBack};
    const Vector3 eye = camera->GetTransform().Position();
    return {eye, origin - eye};
}

void Joystick::SetVisualsEnabled(bool enabled) {
    if (std::exchange(_visualsEnabled, enabled) != enabled) UpdateVisibility();
}

void Joystick::OnPointerDown(PointerEvent& event) {
    if (_pressed) return;
    _pressed = true;
    // Reads `_pressed`, so the flag has to be set first.
    UpdateVisibility();
    _origin = LocalPointer(event);
    _axis = {};
    // Placed after the origin and the cleared axis, which it reads, so that the thumb starts at
    // the centre.
    PlaceVisuals();
    event.useDragThreshold = false;
}

void Joystick::OnPointerUp(PointerEvent&) {
    _axis = {};
    _pressed = false;
    UpdateVisibility();
    // The drag flag is read and cleared before the handlers run, so they already see a joystick
    // that is neither pressed nor dragged, with a zero axis.
    OnRelease(std::exchange(_isDragging, false));
}

void Joystick::OnDrag(PointerEvent& event) {
    _isDragging = true;
    const Vector2 pointer = LocalPointer(event);
    const Vector2 offset = pointer - _origin;
    const float distance = Length(offset);
    if (distance == 0) return;
    // Leaves the origin exactly `followFingerRadius` behind the pointer on the same line. With a
    // limit of 100 and a pointer 150 away, the origin moves 50 towards it.
    if (distance > followFingerRadius) _origin = pointer - offset / distance * followFingerRadius;
    PlaceVisuals();
    // Uses the offset from before the origin moved. With a radius of 50, a distance of 25 gives
    // length 0.5 and a distance of 80 gives length 1.
    _axis = offset / std::max(distance, radius);
}

Vector2 Joystick::LocalPointer(const PointerEvent& event) const {
    return ToLocal(RectTransform::Of(GetCanvas()), GetTransform(), event.position);
}

void Joystick::PlaceVisuals() {
    const Vector3 travel = ToVector3(_axis * radius * thumbMovementRate);
    if (backgroundVisual) backgroundVisual->GetTransform().SetLocalPosition(VisualCenter());
    if (thumbVisual) thumbVisual->GetTransform().SetLocalPosition(VisualCenter() + travel);
}

void Joystick::UpdateVisibility() {
    for (const Ref<RectTransform>& visual : {backgroundVisual, thumbVisual}) {
        if (!visual) continue;
        visual->GetSceneObject().SetActive(_visualsEnabled && (_pressed || visibleWhileResting));
        // A joystick that is held and shown is left out, or it would jump from the finger to its
        // resting place.
        if (visibleWhileResting && !(_pressed && _visualsEnabled)) visual->SetAnchoredPosition(visualsRestPosition);
    }
}

}  // namespace Varkel
