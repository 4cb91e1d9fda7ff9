#include "platform/ragdoll/muscle.h"

#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/scene/transform.h"

namespace Varkel {
namespace {

/// A pin closes a gap at this many times its width a second, but no faster than `kMaxPinSpeed`.
constexpr float kPinRate = 14;
constexpr float kMaxPinSpeed = 14;
/// How quickly a full pin brings the body to the speed it wants, in 1/s. It goes no harder than `kMaxPinAcceleration`,
/// so that a blow rocks the figure and a wall stops it.
constexpr float kPinResponse = 35;
constexpr float kMaxPinAcceleration = 300;
/// A target that seems to move faster than this has been put somewhere else.
constexpr float kTeleportSpeed = 60;

/// A spring of 100 swings its limb at 20 radians a second.
constexpr float kFrequencySquaredPerSpring = 4;
constexpr float kDampingRatio = 0.6f;
/// In 1/s: what even a dead joint resists with, and what each unit of damper adds.
constexpr float kJointFriction = 3;
constexpr float kFrictionPerDamper = 0.3f;

}  // namespace

Transform& Muscle::Target() const {
    return *_target;
}

void Muscle::SetTarget(Transform& bone) {
    Undraw();
    _target = bone;
}

void Muscle::SetKinematic(bool kinematic) {
    _isKinematic = kinematic;
    body->SetKinematic(kinematic);
}

void Muscle::Pin(const Pose& previous, float weight, float seconds, Vector3 gravity) {
    Rigidbody& pinned = *body;  // Each look-up through the handle costs about as much as a line of arithmetic here.
    const Vector3 centerOfMass = pinned.CenterOfMass();
    const Vector3 center = _animated.TransformPoint(centerOfMass);
    Vector3 targetVelocity = (center - std::exchange(animatedCenterOfMass, center)) / seconds;
    if (weight <= 0 || pinned.IsKinematic()) return;
    Vector3 targetSpin = RotationVector(_animated.rotation * Inverse(previous.rotation)) / seconds;
    if (Length(targetVelocity) > kTeleportSpeed) targetVelocity = targetSpin = kZero;

    // The body is about to make the step that its target has just made, so the gap is measured from before that.
    const Pose& pose = pinned.GetPose();
    const Vector3 gap = center - targetVelocity * seconds - pose.TransformPoint(centerOfMass);
    const Vector3 turn = RotationVector(_animated.rotation * Inverse(pose.rotation)) - targetSpin * seconds;
    const Vector3 velocity = targetVelocity + ClampLength(gap * kPinRate, kMaxPinSpeed);
    const Vector3 spin = targetSpin + ClampLength(turn * kPinRate, kMaxPinSpeed);

    const float strength = weight * weight;
    const float response = std::min(kPinResponse, 1 / seconds);
    Vector3 acceleration = ClampLength((velocity - pinned.Velocity()) * response, kMaxPinAcceleration);
    if (pinned.UseGravity()) acceleration -= gravity;
    pinned.AddForce(acceleration * strength, ForceMode::Acceleration);
    pinned.AddTorque(ClampLength((spin - pinned.AngularVelocity()) * response, kMaxPinAcceleration) * strength,
                     ForceMode::Acceleration);
}

void Muscle::Flex(const Muscle& parent, float spring, float damper) {
    const float frequencySquared = std::max(spring, 0.f) * kFrequencySquaredPerSpring;
    const float friction = kJointFriction + std::max(damper, 0.f) * kFrictionPerDamper;
    joint->Drive(Inverse(parent._inRig.rotation) * _inRig.rotation, _load * frequencySquared,
                 _load * (friction + 2 * kDampingRatio * std::sqrt(frequencySquared)));
    if (frequencySquared > 0) body->WakeUp();
}

void Muscle::Follow(float seconds) {
    body->SetKinematic(true);
    if (Distance(body->Position(), _animated.position) > kTeleportSpeed * seconds) return body->SetPose(_animated);
    body->MovePosition(_animated.position);
    body->MoveRotation(_animated.rotation);
}

void Muscle::Undraw() {
    const std::optional<Pose> drawn = std::exchange(_drawnLocal, std::nullopt);
    if (!drawn || !_target) return;
    if (_target->LocalPosition() == drawn->position) _target->SetLocalPosition(_animatedLocal.position);
    if (_target->LocalRotation() == drawn->rotation) _target->SetLocalRotation(_animatedLocal.rotation);
}

void Muscle::Draw() {
    if (!body || !_target) return;
    _animatedLocal = {_target->LocalPosition(), _target->LocalRotation()};
    _target->SetPose(body->GetTransform().GetPose());
    _drawnLocal = {_target->LocalPosition(), _target->LocalRotation()};
}

}  // namespace Varkel
