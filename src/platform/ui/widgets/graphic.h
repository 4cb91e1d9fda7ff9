#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Varkel {

class CanvasPainter;
class Material;
class RectTransform;

/// Base of what draws within a rectangle on a canvas.
class Graphic : public Component {
    VARKEL_TYPE(Graphic, Component);

    Color color = kWhite;
    /// Optional: its colour tints the graphic, and in the world it decides whether walls hide it.
    Ref<Material> material;
    /// Stops pointers from reaching what is behind. Buttons and other handlers do that by themselves.
    bool raycastTarget = false;

    RectTransform& GetRectTransform() const;

    /// Draws in the object's own space.
    virtual void Paint(CanvasPainter& painter) const = 0;

protected:
    void OnCreate() override { GetRectTransform(); }
};

}  // namespace Varkel
