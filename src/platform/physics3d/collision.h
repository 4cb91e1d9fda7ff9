#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Varkel {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;
    /// Points from the other collider toward this one.
    Vector3 normal;
};

/// One pair of solid colliders during one step, as seen from one of them.
struct Collision {
    /// The other one; never null.
    Collider* collider = nullptr;
    /// The other one's body; null when it is static.
    Rigidbody* body = nullptr;
    Collider* thisCollider = nullptr;

    /// At least one, except on exit.
    std::vector<ContactPoint> contacts;
    /// All that this side received during the step.
    Vector3 impulse = kZero;
    /// The other body's velocity minus this one's, before they met.
    Vector3 relativeVelocity = kZero;
};

}  // namespace Varkel
