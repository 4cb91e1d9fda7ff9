#pragma once

// Private to the 2D physics.

#include <box2d/box2d.h>

#include <span>
#include <variant>
#include <vector>

#include "platform/math/math.h"

namespace Varkel {

inline b2Vec2 ToBox2d(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Turns whatever a collider describes into the small convex shapes that Box2D takes, dropping those too small for it.
class ShapeList2D {
public:
    /// `toBody` takes the collider's space to the body's, scale and mirroring included.
    ShapeList2D(const Matrix4& toBody, Vector2 offset) : offset(offset), _toBody(toBody) {}

    void AddBox(Vector2 size);
    void AddCircle(Vector2 center, float radius);
    void AddCapsule(Vector2 from, Vector2 to, float radius);
    void AddLine(std::span<const Vector2> points);
    void AddOutline(std::span<const Vector2> points);

    size_t Count() const { return _shapes.size(); }
    const b2Shape& operator[](size_t index) const;

    Vector2 offset;

private:
    Vector2 Map(Vector2 point) const { return Vector2(MultiplyPoint(_toBody, Vector3(point + offset, 0))); }
    float MapRadius(float radius) const;
    std::vector<Vector2> MapDistinct(std::span<const Vector2> points) const;
    void AddConvex(std::span<const Vector2> corners);

    Matrix4 _toBody;
    std::vector<std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>> _shapes;
};

}  // namespace Varkel
