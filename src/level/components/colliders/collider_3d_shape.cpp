/*
 * Makes a box or sphere collider, or a bounding box, from a stored 3D shape. Shapes other than
 * None need two points, because the accessors throw on a shorter list.
 */
#include "level/components/colliders/collider_3d_shape.h"

#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_FIELDS(Collider3DShape, shape, points);

Collider* Collider3DShape::AddCollider(SceneObject& object) const {
    if (shape == Shape::None) return nullptr;
    if (shape == Shape::Sphere) {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetCenter(Offset());
        sphere.SetRadius(Radius());
        return &sphere;
    }
    auto& box = object.AddComponent<BoxCollider>();
    box.SetCenter(Offset());
    box.SetSize(Size());
    return &box;
}

Bounds Collider3DShape::CalculateBounds() const {
    if (shape == Shape::None) return {};
    // Extents are half sizes: a box of (2, 4, 6) gives (1, 2, 3), and a radius of 2 gives (2, 2,
    // 2).
    return {Offset(), shape == Shape::Sphere ? Vector3(Radius()) : Size() / 2.f};
}

}  // namespace Varkel
