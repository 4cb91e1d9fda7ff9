#pragma once

#include "platform/math/quaternion.h"

namespace Varkel::PhysicsExtensions {

/// Advances `rotation` by one explicit integration step.
void ApplyAngularVelocity(Quaternion& rotation, float deltaTime, Vector3 angularVelocityInRadians);

/// Finds the angular velocity, in radians a second, that turns `rotation` to `targetRotation` in one step.
/// False when the turn is too large for the estimate to hold, and the caller should snap instead.
bool TryCalculateRequiredAngularVelocity(Quaternion rotation, Quaternion targetRotation, float deltaTime,
                                         Vector3& velocity);

float Magnitude(Quaternion q);

}  // namespace Varkel::PhysicsExtensions
