#pragma once

#include "platform/physics3d/rigidbody.h"

namespace Varkel::Kolvark {

/// Sends a dynamic body toward `target` at `gain` times its distance a second, and no faster than `maxSpeed`.
/// Repeated in each physics step, this holds a limb in place; a gain beyond 1 / step (50) overshoots.
inline void Pull(Rigidbody& body, Vector3 target, float gain, float maxSpeed = kInfinity) {
    body.SetVelocity(ClampLength(gain * (target - body.Position()), maxSpeed));
}

}  // namespace Varkel::Kolvark
