#pragma once

#include <optional>

#include "platform/math/math.h"

namespace Varkel {

/// What an element inherits from the objects above it on its canvas.
struct CanvasState {
    Matrix4 toCanvas{1};
    std::optional<Rect> clip;  ///< In canvas units.
    Color tint = kWhite;
    float greyness = 0;  ///< 1 drains all colour.
    bool depthTest = true;
    bool blocksPointers = true;

    /// The smallest upright rectangle on the canvas that holds a local one.
    Rect ToCanvas(const Rect& local) const;
    /// The local point under a point of the canvas; none when the element is scaled to nothing.
    std::optional<Vector2> ToLocal(Vector2 point) const;
    /// Whether a local rectangle shows at a point of the canvas.
    bool Covers(const Rect& local, Vector2 point) const;
    /// Narrows the clip to a local rectangle.
    void ClipTo(const Rect& local);
};

}  // namespace Varkel
