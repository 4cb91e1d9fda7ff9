#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/canvas_modifier.h"

namespace Varkel {

/// Hides whatever of its object, and of those below, lies outside its rectangle, from eye and pointer alike.
class RectMask : public Component, public ICanvasModifier {
    VARKEL_TYPE(RectMask, Component);

    Vector4 padding;  ///< Left, bottom, right, top; positive shrinks the opening.

    void Modify(CanvasState& state) const override;
};

}  // namespace Varkel
