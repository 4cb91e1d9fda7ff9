#include "hand/camera/hand_follow_camera_component.h"

#include "hand/hand_character.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "visuals/camera/camera_motion.h"

namespace Varkel::Kolvark {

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
}

/// From the transform, which moves smoothly between the body's steps.
Pose HandFollowCameraComponent::Data::TargetPose() const {
    const Transform& target = _target->GetTransform();
    return Pose{target.Position(), HandCharacter::FlatenRotation(target.Rotation())} * followOffset;
}

}  // namespace Varkel::Kolvark
