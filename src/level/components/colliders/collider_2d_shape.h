#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

class Collider2D;
class SceneObject;

/// A 2D collider as a level stores it.
struct Collider2DShape {
    VARKEL_RECORD(Collider2DShape);

    enum class Shape { Polygon, Rectangle, Circle, None, Capsule };

    Vector2 Offset() const { return points.at(0); }
    Vector2 Size() const { return points.at(1); }
    float Radius() const { return points.at(1).x; }
    void SetOffset(Vector2 offset) { points.at(0) = offset; }
    void SetSize(Vector2 size) { points.at(1) = size; }
    void SetRadius(float radius) { points.at(1).x = radius; }

    /// Null for `None`.
    Collider2D* AddCollider(SceneObject& object) const;

    /// Pads or cuts `points` to the number that the shape needs.
    void EnsureData();

    Bounds CalculateBounds() const;

    Shape shape = Shape::Polygon;
    /// A polygon's outline; otherwise the offset, then the size or, in x, the radius.
    std::vector<Vector2> points;
};

}  // namespace Varkel
