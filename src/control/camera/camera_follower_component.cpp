/*
 * Lets a level component drive the camera rig through an updater of priority 10. The component
 * asks for its target once, in a later step than its start, and may then begin to follow at once;
 * otherwise its inputs start and stop the follower. While the follower is the active updater, the
 * rig calls its `Update`, which gets the wanted pose from the component and approaches it.
 */
#include "control/camera/camera_follower_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "visuals/camera/camera_motion.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(CameraFollowerComponent, offset, rotation, followSpeed, angularMoveForce, lookAtTarget, startOnAwake,
                 fixedCamera, connections);

void CameraFollowerComponent::Data::Start(const InitArgs&) {
    OnNextStep([this] {
        _target = Fire(kTarget).TryObject<Transform>();
        if (_target && startOnAwake) followerCamera.Start(*this);
    });
}

void CameraFollowerComponent::Data::End() {
    // The rig lists an updater once for each start, so after two starts the first two calls remove
    // an entry and the third returns false, which ends the loop.
    while (followerCamera.End()) {
    }
}

Value CameraFollowerComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == kStart) followerCamera.Start(*this);
    if (index == kStop) followerCamera.End();
    return {};
}

Pose CameraFollowerComponent::Data::TargetPose() const {
    const Vector3 point = fixedCamera ? position : _target->Position() + offset;
    // The view direction runs from the camera's wanted place to the target. Without `fixedCamera`
    // that is the offset reversed: (0, 5, -10) looks along (0, -5, 10).
    return {point, lookAtTarget ? LookRotation(_target->Position() - point) : Euler(rotation)};
}

void CameraFollowerComponent::FollowerCamera::Start(Data& owner) {
    data = &owner;
    _cam = CameraController::FindOrCreateForLevel<CameraController>(owner.Player());
    _oldPose = _cam->GetTransform().GetPose();
    _cam->Register(*this);
}

bool CameraFollowerComponent::FollowerCamera::End() {
    return _cam && _cam->Unregister(*this);
}

void CameraFollowerComponent::FollowerCamera::Update(Pose& pose) {
    const Pose target = data->TargetPose();
    const float dt = Time::PhysicsDelta();
    pose.position =
        CameraMotion::CameraApproach(target.position, pose.position, Vector3(data->followSpeed), _oldPose.position, dt);
    pose.rotation =
        CameraMotion::ApproachRotation(target.rotation, pose.rotation, data->angularMoveForce, _oldPose.rotation, dt);
    _oldPose = pose;
}

}  // namespace Varkel::Kolvark
