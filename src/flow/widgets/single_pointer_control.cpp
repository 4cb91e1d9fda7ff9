/*
 * Lets the first pointer that presses claim the control, and ignores the others until that one is
 * released or dropped. The pointer's id and event are set and cleared together: the id filters
 * incoming events, and the event answers the position and ray queries. The late hook copies the
 * pressed state, and the difference between the two gives the one-frame `IsDown` and `IsUp`.
 */
#include "flow/widgets/single_pointer_control.h"

#include "flow/widgets/joystick.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(SinglePointerControl, group, visual);

bool SinglePointerControl::Enabled() const {
    return group->interactable;
}

void SinglePointerControl::SetEnabled(bool enabled) {
    group->interactable = group->blocksRaycasts = enabled;
    // Once the pointer is dropped, its own later release no longer matches and is ignored.
    if (!enabled) Release();
}

void SinglePointerControl::Release() {
    _lastEvent.reset();
    _pressedId = c_noPointerId;
}

bool SinglePointerControl::VisualEnabled() const {
    // Without a marker this is false.
    return visual && visual->GetSceneObject().ActiveSelf();
}

void SinglePointerControl::SetVisualEnabled(bool enabled) {
    if (visual) visual->GetSceneObject().SetActive(enabled);
}

Camera* SinglePointerControl::GetCamera() const {
    return GetCanvas().GetCamera();
}

Ray SinglePointerControl::PointerRay() const {
    // Throws when no pointer is held, so check `Pressed` first.
    return Ref(GetCamera())->ScreenPointToRay(HeldEvent().position);
}

Ray SinglePointerControl::PressPointerRay() const {
    return Ref(GetCamera())->ScreenPointToRay(HeldEvent().pressPosition);
}

Vector2 SinglePointerControl::ToLocal(Vector2 screenPosition) const {
    return Joystick::ToLocal(RectTransform::Of(GetCanvas()), GetTransform(), screenPosition);
}

void SinglePointerControl::OnPointerDown(PointerEvent& event) {
    if (Pressed()) return;
    event.useDragThreshold = false;
    // Shares ownership, so the event outlives this call; it must already belong to a shared
    // pointer. `OnDrag` stores no newer event, so later position queries read whatever this same
    // object then holds.
    _lastEvent = event.shared_from_this();
    _pressedId = event.pointerId;
    SetVisualEnabled(true);
    // Puts the marker under the finger at once, without waiting for movement. It must follow the
    // two assignments above, because it compares the id and reads the held event.
    OnDrag(event);
}

void SinglePointerControl::OnPointerUp(PointerEvent& event) {
    if (event.pointerId != _pressedId) return;
    Release();
    SetVisualEnabled(false);
}

void SinglePointerControl::OnDrag(PointerEvent& event) {
    if (visual && event.pointerId == _pressedId) visual->GetTransform().SetLocalPosition(ToVector3(PointerPosition()));
}

const PointerEvent& SinglePointerControl::HeldEvent() const {
    if (!_lastEvent) throw InvalidOperationError("No pointer holds the control.");
    return *_lastEvent;
}

Canvas& SinglePointerControl::GetCanvas() const {
    return Ref(GetComponentInParent<Canvas>())->Root();
}

}  // namespace Varkel
