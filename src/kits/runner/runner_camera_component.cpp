/*
 * Moves a camera after a runner by holding a fixed offset from a pose near the runner's anchor.
 * `Start` sets the first poses, a later step finds the runner through the wiring, and a routine
 * then calls `UpdateCamera` until the target is gone. The offset is measured once the runner is
 * running; from then on each update eases toward the target pose combined with it. The last two
 * poses are both kept because the approach needs them.
 */
#include "kits/runner/runner_camera_component.h"

#include "core/geometry/physics_extensions.h"
#include "core/geometry/pose_extensions.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "visuals/camera/camera_motion.h"

namespace Varkel {

VARKEL_COMPONENT(RunnerCameraComponent, moveForce, angularMoveForce, sideMoveRate, upMoveRate, connections, rotation,
                 updateMainCamera);

void RunnerCameraComponent::Data::Start(const InitArgs& args) {
    OnNextStep([this] { DelayedStart(); });
    _currentPose = _oldPose = {position, rotation};
    if (updateMainCamera) _camera = Camera::Main();
    // Only the current pose takes the camera's place. `_oldPose` stays at the component's own
    // pose, from which the follow offset is measured.
    if (_camera) _currentPose = _camera->GetTransform().GetPose();
    SceneObject::Create("camera target", args.parentTr.Get()).AddComponent<Rigidbody>().SetKinematic(true);
}

Value RunnerCameraComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    return index == kGetCamera ? Value(*this) : Value();
}

Camera* RunnerCameraComponent::Data::CameraToUpdate() const {
    return _camera.Get();
}

void RunnerCameraComponent::Data::SetCameraToUpdate(Camera* camera) {
    _camera = camera;
}

void RunnerCameraComponent::Data::DelayedStart() {
    if (auto* linked = Fire(kRunner).TryObject<Component>()) SetTarget(linked->GetComponentInChildren<IRunner>(), true);
}

void RunnerCameraComponent::Data::SetTarget(IRunner* character, bool goTargetImmediately) {
    _goTargetImmediately = goTargetImmediately;
    // Another runner needs a new offset; setting the same one again keeps the old.
    if (_character.Get() != character) _isReady = false;
    _character = character;
    if (!character) return _update.Stop();
    // A routine that is still going picks up the new runner by itself, and a second one would move
    // the camera twice.
    if (_update.IsFinished()) _update = Player().GetRoutineManager().DoRoutine([this] { UpdateCamera(); });
}

void RunnerCameraComponent::Data::UpdateCamera() {
    if (!_character) return _update.Stop();
    if (!_isReady) {
        // The jump flag is left set while waiting, so it still applies to the first real update.
        if (!_character->IsRunning()) return;
        _isReady = true;
        // Without rotation, an old pose at (0, 5, 4) and a target at (0, 0, 10) give an offset of
        // (0, 5, -6). When the target reaches z = 20, the desired pose is at (0, 5, 14).
        _followOffset = PoseExtensions::GetInverseTransformedBy(_oldPose, GetTargetPose());
    }
    const Pose desired = GetTargetPose() * _followOffset;
    const Pose next = std::exchange(_goTargetImmediately, false) ? desired : Approach(desired, Time::Delta());
    _oldPose = std::exchange(_currentPose, next);
    if (_camera) _camera->GetTransform().SetPose(next);
}

Pose RunnerCameraComponent::Data::GetTargetPose() const {
    // At the default rates, a runner 2 to the right and 1 up shifts the followed pose by 0.6 and
    // 0.2, along the anchor's own axes.
    const Vector3 offset{_character->SideOffset() * sideMoveRate, _character->UpOffset() * upMoveRate, 0};
    return _character->AnchorPose() * Pose{offset};
}

Pose RunnerCameraComponent::Data::Approach(const Pose& desired, float dt) const {
    if (dt <= 0) return _currentPose;
    return {CameraMotion::CameraApproach(desired.position, _currentPose.position, Vector3(moveForce), _oldPose.position,
                                         dt),
            CameraMotion::ApproachRotationOld(desired.rotation, _currentPose.rotation, angularMoveForce,
                                              _oldPose.rotation, dt)};
}

Pose RunnerCameraComponent::Data::Interpolate(Pose pose, Vector3 velocity, Vector3 angularVelocity) {
    // Zero or negative while the calculator gives at most 1. With 0.25 and a physics step of 0.02
    // it is -0.015 seconds, which takes a body moving at 10 units a second back by 0.15.
    const float seconds = Time::PhysicsDelta() * (_interpolation.Update() - 1);
    pose.position += velocity * seconds;
    PhysicsExtensions::ApplyAngularVelocity(pose.rotation, seconds, angularVelocity);
    return pose;
}

}  // namespace Varkel
