#pragma once

#include "platform/physics3d/collider.h"

namespace Varkel {

enum class CapsuleDirection { X, Y, Z };

class CapsuleCollider : public Collider {
    VARKEL_TYPE(CapsuleCollider, Collider);

public:
    /// In the object's space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Reshape(_center, center); }

    /// Grows with the larger of the two scales across the capsule.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Reshape(_height, height); }

    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction) { Reshape(_direction, direction); }

private:
    Shape MakeShape(Vector3 scale) override;

    Vector3 _center = kZero;
    float _radius = 0.5f;
    float _height = 2;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace Varkel
