#pragma once

#include "platform/math/math.h"

namespace Varkel {

class Rigidbody2D;

/// Gives `body` the velocity that takes it to `target` in one physics step, so that it still pushes what it meets.
void SteerTo(Rigidbody2D& body, Vector2 target);

/// Gives `body` the angular velocity that turns it by `degrees` in one physics step.
void SteerBy(Rigidbody2D& body, float degrees);

/// Takes away both velocities.
void Halt(Rigidbody2D& body);

/// Degrees anticlockwise from the x axis.
float Heading(Vector2 direction);

/// The heading of the x axis after `rotation`.
float ConvertToAngle(Quaternion rotation);

}  // namespace Varkel
