#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

class Canvas;
class RectTransform;

/// A virtual joystick that appears where the finger lands and is pulled along when the finger goes far.
class Joystick : public Behaviour, public IPointerPressHandler, public IDragHandler {
    VARKEL_TYPE(Joystick, Behaviour);

    /// Whether the finger had moved.
    using ReleaseHandler = Event<bool>;

    float radius = 0;              ///< Distance from the origin that gives full output.
    float followFingerRadius = 0;  ///< Distance beyond which the origin follows.
    Vector2 visualOffset;
    float thumbMovementRate = 1;  ///< The thumb's travel as a share of `radius`.
    Ref<RectTransform> backgroundVisual;
    Ref<RectTransform> thumbVisual;
    bool visibleWhileResting = false;
    Vector2 visualsRestPosition;
    ReleaseHandler OnRelease;

    /// Maps the screen proportionally onto a canvas, and from there into the space of `transform`.
    static Vector2 ToLocal(const RectTransform& canvas, const Transform& transform, Vector2 screenPosition);

    /// At most 1 long.
    Vector2 Axis() const { return _axis; }
    bool Pressed() const { return _pressed; }
    bool IsDragging() const { return _isDragging; }
    Vector2 LocalOrigin() const { return _origin; }
    Vector3 VisualCenter() const { return ToVector3(_origin + visualOffset); }
    Canvas& GetCanvas() const;
    /// From the camera through the origin.
    Ray WorldOriginRay() const;

    bool VisualsEnabled() const { return _visualsEnabled; }
    void SetVisualsEnabled(bool enabled);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnCreate() override { UpdateVisibility(); }

private:
    Vector2 LocalPointer(const PointerEvent& event) const;
    void PlaceVisuals();
    void UpdateVisibility();

    Vector2 _axis;
    Vector2 _origin;
    bool _pressed = false;
    bool _isDragging = false;
    bool _visualsEnabled = true;
};

}  // namespace Varkel
