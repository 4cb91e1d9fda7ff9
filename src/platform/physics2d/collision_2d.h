#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/math/math.h"
#include "platform/scene/layers.h"

namespace Varkel {

class Collider2D;
class Rigidbody2D;

/// A point of contact as one side sees it.
struct ContactPoint2D {
    Vector2 point;
    /// Away from the other side: up for something that stands on a floor.
    Vector2 normal;
    float normalImpulse = 0;
    /// The other side; a collider without a body has no `rigidbody`.
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Collider2D> ownCollider;
};

/// Two solid colliders touching, as one of them sees it.
struct Collision2D {
    /// The other side.
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Collider2D> ownCollider;
    /// The other side's velocity less this side's, from before the step.
    Vector2 relativeVelocity;
    /// Empty on exit.
    std::vector<ContactPoint2D> contacts;

    float TotalImpulse() const;
};

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Vector2 point;
    Vector2 normal;
    /// Where the centre of the swept circle stopped.
    Vector2 centroid;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return !collider.IsEmpty(); }
};

/// Which colliders and contacts a query reports. The default lets everything through.
struct ContactFilter2D {
    LayerMask layerMask = kAllLayers;
    bool useTriggers = true;
    /// Keeps the contacts whose normal lies within the angles below, or, with `useOutsideNormalAngle`, outside them.
    bool useNormalAngle = false;
    bool useOutsideNormalAngle = false;
    /// Degrees anticlockwise from +x.
    float minNormalAngle = 0;
    float maxNormalAngle = 360;

    bool Accepts(const Collider2D& collider) const;
    bool AcceptsNormal(Vector2 normal) const;
};

}  // namespace Varkel
