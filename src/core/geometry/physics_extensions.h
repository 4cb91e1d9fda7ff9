#pragma once

#include "core/glue/query_lists_2d.h"
#include "platform/math/quaternion.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::PhysicsExtensions {

/// Moves the body, as `MovePosition` does, so that its centre of mass lands on the point.
void MoveByCenterOfMass(Rigidbody& body, Vector3 centerOfMassPosition);

/// Advances `rotation` by one explicit integration step.
void ApplyAngularVelocity(Quaternion& rotation, float deltaTime, Vector3 angularVelocityInRadians);

/// Finds the angular velocity, in radians a second, that turns `rotation` to `targetRotation` in one step.
/// False when the turn is too large for the estimate to hold, and the caller should snap instead.
bool TryCalculateRequiredAngularVelocity(Quaternion rotation, Quaternion targetRotation, float deltaTime,
                                         Vector3& velocity);

float Magnitude(Quaternion q);

inline ContactPoint2DList GetContacts(const Rigidbody2D& body, const ContactFilter2D& filter) {
    return {body, filter};
}

inline Collider2dList OverlapBoundsWithOffset(const Collider2D& collider, const ContactFilter2D& filter,
                                              Vector2 offset) {
    return Collider2dList::OverlapBoundsWithOffset(collider, filter, offset);
}

}  // namespace Varkel::PhysicsExtensions
