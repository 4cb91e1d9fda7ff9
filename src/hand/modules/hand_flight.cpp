/*
 * Flies the hand by setting its body's velocities afresh on each update. The ground module
 * measures the height with a ray, and the move module combines it with the input, a stored heading
 * and a speed that eases towards its target. The heading is kept apart from the body's rotation,
 * so code that turns the hand itself must call `UpdateDirection`, or the next update turns it
 * back.
 */
#include "hand/modules/hand_flight.h"

#include "core/geometry/physics_extensions.h"
#include "hand/hand_character.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

void TurnInOneStep(Rigidbody& body, Quaternion rotation) {
    Vector3 spin = kZero;
    // A spin that covers the turn in one step is preferred; failing that, the rotation is set
    // outright and the spin cleared so that the old one can't carry on.
    if (!PhysicsExtensions::TryCalculateRequiredAngularVelocity(body.Rotation(), rotation, Time::Delta(), spin)) {
        body.SetRotation(rotation);
        spin = kZero;
    }
    body.SetAngularVelocity(spin);
}

}  // namespace

VARKEL_FIELDS(HandGroundModule, minGroundDistance, maxGroundDistance, groundLayers);
VARKEL_FIELDS(HandMoveModule, speed, turnSpeedMultiplayer, idleSpeedMultiplayer, acceleration, verticalSpeedRate,
              turnSpeed, carryingTurnSpeed);

void HandGroundModule::Update(const HandCharacter& hand) {
    const auto hit =
        Physics::Raycast({hand.Body().Position(), kDown}, maxGroundDistance, groundLayers, QueryTriggers::Ignore);
    _onGround = hit.has_value();
    if (hit) _currentGroundDistance = hit->distance;
}

void HandMoveModule::Init(const HandCharacter& hand) {
    UpdateDirection(hand);
    _currentSpeed = 0;
}

void HandMoveModule::Update(const HandCharacter& hand) {
    const float dt = Time::Delta();
    const Vector3 steering = hand.input.movement;
    _currentSpeed = MoveTowards(_currentSpeed, TargetSpeed(hand), acceleration * dt);
    _direction += steering.x * dt * TurnSpeed(hand) * kDeg2Rad;

    const Vector3 heading(std::sin(_direction), 0, std::cos(_direction));
    const float verticalSpeed = _currentSpeed * verticalSpeedRate;
    const float climb = steering.y * verticalSpeed;
    Vector3 velocity = heading * (steering.z * _currentSpeed) + kUp * climb;

    const HandGroundModule& ground = hand.groundModule;
    const float tooLow = ground.minGroundDistance - ground.CurrentGroundDistance();
    // The lift aims to close the gap in one step: 0.1 too low with a step of 0.02 s asks for 5
    // units a second, cut to `verticalSpeed` if that is less.
    if (ground.OnGround() && hand.joint.Holded() && tooLow > 0) velocity.y += std::min(tooLow / dt, verticalSpeed);

    TurnInOneStep(hand.Body(), LookRotation(heading * speed + kUp * climb));
    hand.Body().SetVelocity(velocity);
}

void HandMoveModule::UpdateDirection(const HandCharacter& hand) {
    const Vector3 forward = hand.GetTransform().Forward();
    _direction = std::atan2(forward.x, forward.z);
}

void HandMoveModule::FaceTo(Vector3 direction) {
    _direction = std::atan2(direction.x, direction.z);
}

void HandMoveModule::TurnToward(const HandCharacter& hand, Vector3 direction) {
    const float goal = std::atan2(direction.x, direction.z);
    const float most = Time::Delta() * TurnSpeed(hand) * kDeg2Rad;
    // The shorter way round is taken: from -170 to 170 degrees it is -20, not 340.
    _direction += std::clamp(DeltaAngle(_direction * kRad2Deg, goal * kRad2Deg) * kDeg2Rad, -most, most);
}

float HandMoveModule::TurnSpeed(const HandCharacter& hand) const {
    return hand.EquippedWeapon() ? carryingTurnSpeed : turnSpeed;
}

float HandMoveModule::TargetSpeed(const HandCharacter& hand) const {
    if (!hand.input.action1) return speed * idleSpeedMultiplayer;
    // With a speed of 10 and a multiplier of 0.5, steering at 0.5 gives 7.5 and at 1 gives 5.
    return LerpUnclamped(speed * turnSpeedMultiplayer, speed, 1 - std::abs(hand.input.movement.x));
}

}  // namespace Varkel::Kolvark
