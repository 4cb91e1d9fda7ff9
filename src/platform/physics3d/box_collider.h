#pragma once

#include "platform/physics3d/collider.h"

namespace Varkel {

class BoxCollider : public Collider {
    VARKEL_TYPE(BoxCollider, Collider);

public:
    /// In the object's space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Reshape(_center, center); }

    /// The full length of each side, before scaling.
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Reshape(_size, size); }

private:
    Shape MakeShape(Vector3 scale) override;

    Vector3 _center = kZero;
    Vector3 _size = kOne;
};

}  // namespace Varkel
