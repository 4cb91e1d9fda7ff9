#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

class Collider;
class SceneObject;

/// A 3D collider as a level stores it.
struct Collider3DShape {
    VARKEL_RECORD(Collider3DShape);

    enum class Shape { Box, Sphere, None };

    Vector3 Offset() const { return points.at(0); }
    Vector3 Size() const { return points.at(1); }
    float Radius() const { return points.at(1).x; }
    void SetOffset(Vector3 offset) { points.at(0) = offset; }
    void SetSize(Vector3 size) { points.at(1) = size; }
    void SetRadius(float radius) { points.at(1).x = radius; }

    /// Null for `None`.
    Collider* AddCollider(SceneObject& object) const;

    /// Pads or cuts `points` to the number that the shape needs.
    void EnsureData() { points.resize(shape == Shape::Box || shape == Shape::Sphere ? 2 : 0); }

    Bounds CalculateBounds() const;

    Shape shape = Shape::Box;
    /// The centre, then the size or, in x, the radius.
    std::vector<Vector3> points;
};

}  // namespace Varkel
