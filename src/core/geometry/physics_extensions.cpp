#include "core/geometry/physics_extensions.h"

#include <algorithm>

#include "platform/physics3d/rigidbody.h"

namespace Varkel::PhysicsExtensions {

void MoveByCenterOfMass(Rigidbody& body, Vector3 centerOfMassPosition) {
    body.MovePosition(centerOfMassPosition - (body.WorldCenterOfMass() - body.Position()));
}

void ApplyAngularVelocity(Quaternion& rotation, float deltaTime, Vector3 angularVelocityInRadians) {
    rotation = Normalize(rotation + Quaternion(0, angularVelocityInRadians) * rotation * (deltaTime / 2));
}

bool TryCalculateRequiredAngularVelocity(Quaternion rotation, Quaternion targetRotation, float deltaTime,
                                         Vector3& velocity) {
    const Quaternion rate = (targetRotation - rotation) / (deltaTime / 2);
    const Quaternion spin = rate * Inverse(rotation);
    velocity = {spin.x, spin.y, spin.z};

    // The part of the rate that lies along the rotation grows with the square of the turn, so this limit shrinks to
    // nothing for large ones.
    const float along = Dot(rotation, rate);
    const float angle = along > 0.999999f ? 0 : 2 * std::acos(std::min(std::abs(along), 1.f));
    const float limit = angle / deltaTime;
    return SqrLength(velocity) <= 2 * limit * limit;
}

float Magnitude(Quaternion q) {
    return std::sqrt(Dot(q, q));
}

}  // namespace Varkel::PhysicsExtensions
