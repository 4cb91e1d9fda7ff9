/*
 * Builds box, sphere and capsule shapes from their fields, with the scale already worked into both
 * size and centre.
 */
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BoxCollider, _center, _size);
VARKEL_FIELDS(SphereCollider, _center, _radius);
VARKEL_FIELDS(CapsuleCollider, _center, _radius, _height, _direction);

Shape BoxCollider::MakeShape(Vector3 scale) {
    return Shape::Box(_size * scale * 0.5f, {_center * scale});
}

Shape SphereCollider::MakeShape(Vector3 scale) {
    const Vector3 size = Abs(scale);
    // A sphere cannot be stretched, so the largest axis counts: a radius of 0.5 under a scale of
    // (1, -3, 2) becomes 1.5.
    return Shape::Sphere(_radius * std::max({size.x, size.y, size.z}), _center * scale);
}

Shape CapsuleCollider::MakeShape(Vector3 scale) {
    const Vector3 size = Abs(scale);
    // Clamped because the value is used as an index into the scale.
    const int axis = Clamp(static_cast<int>(_direction), 0, 2);
    const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    return Shape::Capsule(_radius * across, _height * size[axis], axis, _center * scale);
}

}  // namespace Varkel
