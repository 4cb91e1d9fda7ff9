#pragma once

#include "platform/physics3d/rigidbody.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

/// Sends a dynamic body toward `target` at `gain` times its distance a second, and no faster than `maxSpeed`.
/// Repeated in each physics step, this holds a limb in place; a gain beyond 1 / step (50) overshoots.
inline void Pull(Rigidbody& body, Vector3 target, float gain, float maxSpeed = kInfinity) {
    body.SetVelocity(ClampLength(gain * (target - body.Position()), maxSpeed));
}

/// Sends a dynamic body toward `target` at `speed` units a second: in the next physics step it comes that much nearer,
/// or arrives.
inline void PullAtSpeed(Rigidbody& body, Vector3 target, float speed) {
    const float step = Time::PhysicsDelta();
    const Vector3 next = MoveTowards(body.Position(), target, speed * step);
    body.SetVelocity((next - body.Position()) / step);
}

}  // namespace Varkel::Kolvark
