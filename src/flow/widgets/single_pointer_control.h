#pragma once

#include <memory>

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;

/// The pointer id of a control that nobody holds.
inline constexpr int c_noPointerId = -109210;

/// An area that follows one pointer from its press to its release, and ignores all others meanwhile.
class SinglePointerControl : public Behaviour, public IPointerPressHandler, public IDragHandler {
    VARKEL_TYPE(SinglePointerControl, Behaviour);

    Ref<CanvasGroup> group;
    Ref<RectTransform> visual;  ///< Optional marker under the finger.

    bool Pressed() const { return _pressedId != c_noPointerId; }
    /// Each true for one frame, until its late hooks.
    bool IsDown() const { return Pressed() && !_previousPressed; }
    bool IsUp() const { return !Pressed() && _previousPressed; }

    /// Whether the control takes presses. These hide the component's own flag, which stays on.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    /// Forgets the pointer and leaves the marker as it is.
    void Release();

    bool VisualEnabled() const;
    void SetVisualEnabled(bool enabled);
    Camera* GetCamera() const;

    /// These need a held pointer. Positions are in the control's own space.
    Ray PointerRay() const;
    Ray PressPointerRay() const;
    Vector2 PointerPosition() const { return ToLocal(HeldEvent().position); }
    Vector2 PressPosition() const { return ToLocal(HeldEvent().pressPosition); }
    Vector2 ToLocal(Vector2 screenPosition) const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnCreate() override { SetVisualEnabled(false); }
    void OnDisable() override { _previousPressed = false; }
    void OnLateFrame() override { _previousPressed = Pressed(); }

    const PointerEvent& HeldEvent() const;
    Canvas& GetCanvas() const;

private:
    bool _previousPressed = false;
    int _pressedId = c_noPointerId;
    std::shared_ptr<const PointerEvent> _lastEvent;
};

}  // namespace Varkel
