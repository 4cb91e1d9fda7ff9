#include "hand/camera/hand_follow_camera_component.h"

#include "hand/hand_character.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "visuals/camera/camera_motion.h"

namespace Varkel::Kolvark {
namespace {

/// The share of the narrower half of the view that the hand may stray from its middle, in angle, while the camera
/// glides: beyond it the camera turns toward the hand, so that the hand never leaves the view.
constexpr float kHandRoom = 0.8f;
/// Degrees above the middle of the view that the hand may rise to as the view tips down past an edge. Its fingers, and
/// whatever it carries, stand well above the point it flies by, so any higher they would reach the hearts and counters
/// along the top.
constexpr float kHandRise = 4;
/// Degrees off the middle of the view at which the hand is behind the camera.
constexpr float kBehind = 90;
/// The most that the view's line may point down, as the sine of its angle, for it to be levelled.
constexpr float kSteepest = 0.99f;

/// The most, in degrees, that the line from the middle of the view to the hand may turn away from the middle.
float HandRoomDegrees(const Camera& camera) {
    const float halfHeight = std::tan(camera.fieldOfView * kDeg2Rad / 2);
    return kHandRoom * std::atan(halfHeight * std::min(camera.Aspect(), 1.f)) * kRad2Deg;
}

/// Degrees above the middle of a view from `pose` at which `point` is seen, in the plane of the view's up and forward.
float Elevation(const Pose& pose, Vector3 point) {
    const Vector3 local = Inverse(pose.rotation) * (point - pose.position);
    return std::atan2(local.y, local.z) * kRad2Deg;
}

}  // namespace

VARKEL_COMPONENT(HandFollowCameraComponent, rotation, moveForce, angularMoveForce, followOffset);

void HandFollowCameraComponent::Data::Start(const InitArgs& args) {
    _camera = CameraController::FindOrCreateForLevel<CameraController>(*args.player);
    _camera->Register(*this);
}

void HandFollowCameraComponent::Data::End() {
    if (_camera) _camera->Unregister(*this);
}

Value HandFollowCameraComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    return index == kGetCamera ? Value(*this) : Value();
}

void HandFollowCameraComponent::Data::SetTarget(Rigidbody* target) {
    _target = target;
}

Rigidbody* HandFollowCameraComponent::Data::Target() const {
    return _target.Get();
}

const Transform* HandFollowCameraComponent::Data::Chased() const {
    return _target ? &_target->GetTransform() : nullptr;
}

void HandFollowCameraComponent::Data::GoToTargetImmediately() {
    _oldPose = TargetPose();
    _camera->GetTransform().SetPose(_oldPose);
}

void HandFollowCameraComponent::Data::Update(Pose& pose) {
    const float dt = Time::Delta();
    if (!_target || dt <= 0) return;
    const Pose target = TargetPose();
    const Pose old = std::exchange(_oldPose, pose);
    pose = {CameraMotion::CameraApproach(target.position, pose.position, Vector3(moveForce), old.position, dt),
            CameraMotion::ApproachRotation(target.rotation, pose.rotation, angularMoveForce, old.rotation, dt)};
    KeepTheHandInView(pose);
    KeepTheGroundInView(pose);
}

/// Position and rotation close in on their own, so when the view swings far round, as when the hand comes back from a
/// station facing elsewhere, the camera could look away from the hand for a while and the player steer blind. Then it
/// turns, level, by the least angle that keeps the hand in view; from behind the camera, or ahead of the hand, it cuts
/// to its place behind the hand at once. Once the hand is well inside the view, this does nothing.
void HandFollowCameraComponent::Data::KeepTheHandInView(Pose& pose) const {
    const Camera* camera = _camera->GetComponentInChildren<Camera>();
    const Transform& hand = _target->GetTransform();
    const Vector3 toHand = hand.Position() - pose.position;
    if (!camera || SqrLength(toHand) == 0) return;
    const Vector3 forward = pose.rotation * kForward;
    const float away = Angle(forward, toHand);
    // Ahead of the hand, the camera would have to fly past it, and look back at it on the way.
    const bool ahead = Dot(WithY(-toHand, 0), WithY(hand.Forward(), 0)) > 0;
    if (away >= kBehind || ahead) {
        pose = TargetPose();
        return;
    }
    const float beyond = away - HandRoomDegrees(*camera);
    if (beyond <= 0) return;
    const Quaternion turn = AngleAxis(beyond, Normalize(Cross(forward, toHand)));
    const Vector3 turned = turn * forward;
    // Level, unless it looks straight down, where its heading is anyone's guess.
    pose.rotation = std::abs(turned.y) < kSteepest ? LookRotation(turned, kUp) : turn * pose.rotation;
}

/// Past an edge the hand flies on over nothing until it has turned back, and a view along its heading would show little
/// but sky meanwhile. Then the view tips down, by the least angle that brings the nearest ground up to its middle, so
/// that the lower half of it is ground, but never so far that the hand rises more than a little above the middle, where
/// it would soon be drawn over the counters. The nearest ground lies below the hand, so it is in view all the same.
/// Over the ground, and wherever the nearest ground is seen above the middle already, this does nothing.
void HandFollowCameraComponent::Data::KeepTheGroundInView(Pose& pose) const {
    const HandCharacter* hand = _target->GetComponent<HandCharacter>();
    if (!hand || hand->OnGround()) return;
    const std::optional<Vector3> ground = hand->gameAreaChecker.NearestGround();
    if (!ground) return;
    const float below = -Elevation(pose, *ground);
    if (below <= 0 || below >= kBehind) return;
    const float handRoom = kHandRise - Elevation(pose, _target->GetTransform().Position());
    pose.rotation = pose.rotation * Euler(Clamp(handRoom, 0.f, below), 0, 0);
}

/// From the transform, which moves smoothly between the body's steps.
Pose HandFollowCameraComponent::Data::TargetPose() const {
    const Transform& target = _target->GetTransform();
    return Pose{target.Position(), HandCharacter::FlatenRotation(target.Rotation())} * followOffset;
}

}  // namespace Varkel::Kolvark
