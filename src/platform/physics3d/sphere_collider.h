#pragma once

#include "platform/physics3d/collider.h"

namespace Varkel {

class SphereCollider : public Collider {
    VARKEL_TYPE(SphereCollider, Collider);

public:
    /// In the object's space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Reshape(_center, center); }

    /// Grows with the object's largest scale.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    Shape MakeShape(Vector3 scale) override;

    Vector3 _center = kZero;
    float _radius = 0.5f;
};

}  // namespace Varkel
