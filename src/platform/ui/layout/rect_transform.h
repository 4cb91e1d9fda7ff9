#pragma once

#include <optional>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/layout/alignment.h"

namespace Varkel {

class Canvas;
class ContentReader;
class Json;

/// A rectangle placed within the one above it. It drives the x and y of its object's local position; moving the
/// transform moves the rectangle too. The setters apply at once, a field written directly by the end of the frame.
class RectTransform final : public Component {
    VARKEL_TYPE(RectTransform, Component);

    /// Corners of the region it is tied to, as shares of the parent.
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    /// The point that sits at the object's position, as shares of its own size.
    Vector2 pivot{0.5f};
    /// The pivot's offset from the anchors.
    Vector2 anchoredPosition;
    /// Its size beyond that of the anchored region.
    Vector2 sizeDelta{100};

    /// The rectangle of an object. One that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);
    static RectTransform& Of(const Component& component);

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const;
    Vector2 Size() const;
    /// The nearest rectangle above it; empty without one.
    Rect ParentRect() const;
    Vector2 AnchoredPosition() const;

    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);
    void SetAnchors(Vector2 min, Vector2 max);
    /// Sets its whole length along an axis, keeping the anchors.
    void SetSize(RectAxis axis, float length);

    /// The outermost canvas that it lies on.
    Canvas* GetCanvas() const;
    /// The screen pixels it covers; empty off a canvas.
    Rect ScreenRect() const { return ScreenRectOf(GetRect()); }
    /// The same for a rectangle in its own space, such as the text of a label.
    Rect ScreenRectOf(const Rect& local) const;
    /// The point of its own space under a screen position; (0, 0) when there is no such point.
    Vector2 ScreenToLocal(Vector2 screenPosition) const;

    /// Brings the transform in step with the rectangle.
    void Drive();

    /// Also reads "anchor", "position", "size" and "margin": see docs/menus.md.
    void ReadContent(const Json& json, ContentReader& reader);

protected:
    void OnCreate() override { Drive(); }

private:
    void FillParent(Vector4 margins);
    RectTransform* Parent() const;
    Vector2 AnchorPoint() const;
    bool WasMoved() const;
    void DriveWithChildren();

    std::optional<Vector2> _driven;  // The local position last given to the transform.
};

}  // namespace Varkel
