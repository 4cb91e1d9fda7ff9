/*
 * Turns a stored 2D shape into a live collider or a bounding box, and fits its point list to the
 * shape. Offset, Size and Radius index the list with at, which throws when it is too short, so
 * EnsureData belongs before them.
 */
#include "level/components/colliders/collider_2d_shape.h"

#include "platform/physics2d/colliders_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_FIELDS(Collider2DShape, shape, points);

Collider2D* Collider2DShape::AddCollider(SceneObject& object) const {
    switch (shape) {
        case Shape::None: return nullptr;
        case Shape::Rectangle: {
            auto& box = object.AddComponent<BoxCollider2D>();
            box.SetOffset(Offset());
            box.SetSize(Size());
            return &box;
        }
        case Shape::Circle: {
            auto& circle = object.AddComponent<CircleCollider2D>();
            circle.SetOffset(Offset());
            circle.SetRadius(Radius());
            return &circle;
        }
        case Shape::Capsule: {
            auto& capsule = object.AddComponent<CapsuleCollider2D>();
            capsule.SetOffset(Offset());
            capsule.SetSize(Size());
            return &capsule;
        }
        default: {
            auto& polygon = object.AddComponent<PolygonCollider2D>();
            polygon.SetPoints(points);
            return &polygon;
        }
    }
}

void Collider2DShape::EnsureData() {
    switch (shape) {
        // A polygon is only ever padded: 2 points become 3, while 5 stay 5.
        case Shape::Polygon: return points.resize(std::max<std::size_t>(3, points.size()));
        case Shape::Rectangle:
        case Shape::Circle:
        case Shape::Capsule: return points.resize(2);
        default: return points.clear();
    }
}

Bounds Collider2DShape::CalculateBounds() const {
    if (shape == Shape::None || points.empty()) return {};
    // Starting from the first point keeps the origin out of the box unless the outline reaches it.
    Bounds bounds{.center = ToVector3(points[0])};
    if (shape == Shape::Polygon) {
        for (const Vector2& point : points) bounds.Encapsulate(ToVector3(point));
    } else {
        // Extents are half sizes: a size of (4, 2) gives (2, 1), while a radius of 3 is used as it
        // is and gives (3, 3).
        bounds.extents = ToVector3(shape == Shape::Circle ? Vector2(Radius()) : Size() / 2.f);
    }
    return bounds;
}

}  // namespace Varkel
