/*
 * Steers a bee by the velocity of its rigidbody, round a point or straight at it. For each physics
 * step the caller asks for one move; the bee works out where it should be at the end of that step,
 * and FlyTo turns the way there into a velocity. `_followState` carries the orbit from call to
 * call.
 */
#include "fatalities/props/bee.h"

#include <numbers>

#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Bee::OrbitalFollowState);
VARKEL_FIELDS(Bee::FollowModule, speed, minOrbitRadius, maxOrbitRadius, minResetDuration, maxResetDuration);
VARKEL_FIELDS(Bee, hiveFollow, humanFollow);

namespace {

/// Below this squared length the bee is over or under its target, and the orbit takes the level's axes.
constexpr float kVertical = 1e-5f;

}  // namespace

void Bee::FollowModule::StartOrbitalFollow(OrbitalFollowState& state, Vector3 position, Vector3 target) const {
    state.radius = Random().Range(minOrbitRadius, maxOrbitRadius);
    const Vector3 d = position - target;
    const Vector3 a = Cross(d, kUp);
    const bool vertical = Dot(a, a) < kVertical;
    // `first` and `second` are unit vectors at right angles to `d`, and so is any normal drawn
    // from them. The new orbit therefore passes through the bee's present place.
    const Vector3 first = vertical ? kForward : Normalize(a);
    const Vector3 second = vertical ? kRight : Normalize(Cross(a, d));
    const float angle = Random().Range(0.f, 2 * std::numbers::pi_v<float>);
    state.orbitNormal = first * std::cos(angle) + second * std::sin(angle);
    state.following = true;
    state.resetTime = Time::PhysicsNow() + Random().Range(minResetDuration, maxResetDuration);
}

Vector3 Bee::FollowModule::UpdateOrbitalFollow(OrbitalFollowState& state, Vector3 position, Vector3 target) const {
    if (Time::PhysicsNow() > state.resetTime) StartOrbitalFollow(state, position, target);
    const float step = Time::PhysicsDelta() * speed;
    const Vector3 d = position - target;
    const float r = Length(d);
    // A bee right on its target leaves it upwards.
    const Vector3 u = r > 0 ? d / r : kUp;
    // One part closes in on the wanted radius, the other goes sideways. At radius 2, with 1 wanted
    // and a step of 0.1, the bee heads for 1.9 along `u` and up to 0.1 across it.
    return target + u * MoveTowards(r, state.radius, step) + step * Cross(u, state.orbitNormal);
}

void Bee::OnCreate() {
    _rb = GetComponent<Rigidbody>();
}

Vector3 Bee::Position() const {
    return _rb->Position();
}

void Bee::UpdateOrbitalMove(const FollowModule& parameters, Vector3 target) {
    if (!_followState.following) return parameters.StartOrbitalFollow(_followState, Position(), target);
    FlyTo(parameters.UpdateOrbitalFollow(_followState, Position(), target), /*turn=*/true);
}

bool Bee::UpdateDirectMove(const FollowModule& parameters, Vector3 target) {
    // Spares a later orbital move the step that only draws an orbit.
    _followState.following = true;
    const float step = Time::PhysicsDelta() * parameters.speed;
    const Vector3 toTarget = target - Position();
    // At speed 5 and 0.02 seconds a step, the bee arrives from 0.1 or nearer. This also keeps a
    // zero vector out of Normalize.
    const bool arrives = Dot(toTarget, toTarget) <= step * step;
    FlyTo(arrives ? target : Position() + step * Normalize(toTarget), /*turn=*/!arrives);
    return !arrives;
}

void Bee::FlyTo(Vector3 next, bool turn) {
    const Vector3 velocity = (next - Position()) / Time::PhysicsDelta();
    _rb->SetVelocity(velocity);
    // A zero velocity has no direction to look in.
    if (turn && Dot(velocity, velocity) > 0) _rb->SetRotation(LookRotation(velocity));
}

}  // namespace Varkel::Kolvark
