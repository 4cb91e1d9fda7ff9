/*
 * Eases the view after a target, with one manager for each level player choosing among the cameras
 * that are switched on. SetActive registers a camera with the manager or removes it, and the
 * manager's frame routine updates the one that has the view. Start must come before SetActive, as
 * it stores the player through whom the manager is found. Each update works from the last two
 * camera poses towards the target's pose with the offset applied.
 */
#include "visuals/camera/basic_camera_component.h"

// The shared approach law lives with the camera kit, above this folder.
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "visuals/camera/camera_motion.h"

namespace Varkel {

VARKEL_FIELDS(BasicCameraComponent::CameraData, moveForce, angularMoveForce, offset);
VARKEL_COMPONENT(BasicCameraComponent, rotation, priority, activateOnStart, data, connections);

BasicCameraComponent::Manager& BasicCameraComponent::Manager::Get(LevelPlayer& player) {
    if (auto* manager = player.TryGetExtra<Manager>(c_tag)) return *manager;
    auto manager = std::make_shared<Manager>();
    player.SetExtra(c_tag, manager);
    // The player holds the manager; the weak pointer keeps this routine from prolonging its life,
    // and the routine does nothing once it is gone.
    player.GetRoutineManager().DoRoutine(
        [weak = std::weak_ptr<Manager>(manager)] {
            if (auto alive = weak.lock()) alive->CameraUpdate();
        },
        -1);
    return *manager;
}

bool BasicCameraComponent::Manager::Activate(Data& camera) {
    const int activePriority = ActivePriority();
    const int key = _activeDatas.AddElement(&camera);
    // With no active camera the limit is -1, so a priority of 0 takes the view and -1 does not. An
    // equal priority leaves the view where it is.
    if (camera.priority <= activePriority) return true;
    if (activePriority >= 0) ActiveCamera()->Deactivated();
    _activeId = key;
    camera.Activated();
    return true;
}

bool BasicCameraComponent::Manager::Deactivate(Data& camera) {
    int found = -1;
    int best = -1;
    int bestPriority = -1;
    // One pass finds the camera's key and the best of the others. The strict comparison keeps the
    // first met of equals, passes over priorities below 0 and leaves -1 when none qualifies.
    for (auto [key, registered] : _activeDatas.AllPairs()) {
        if (registered.Get() == &camera) {
            found = key;
        } else if (registered && registered->priority > bestPriority) {
            bestPriority = registered->priority;
            best = key;
        }
    }
    if (found < 0) return false;
    _activeDatas.RemoveElement(found);
    if (found == _activeId) {
        camera.Deactivated();
        _activeId = best;
        if (best >= 0) _activeDatas[best]->Activated();
    }
    return true;
}

// Also null when the registered reference has become empty, which ActivePriority then reports as
// -1.
BasicCameraComponent::Data* BasicCameraComponent::Manager::ActiveCamera() const {
    return _activeId < 0 ? nullptr : _activeDatas[_activeId].Get();
}

const BasicCameraComponent::CameraData* BasicCameraComponent::Manager::ActiveData() const {
    const Data* camera = ActiveCamera();
    return camera ? &camera->data : nullptr;
}

int BasicCameraComponent::Manager::ActivePriority() const {
    const Data* camera = ActiveCamera();
    return camera ? camera->priority : -1;
}

void BasicCameraComponent::Manager::CameraUpdate() {
    if (Data* camera = ActiveCamera()) camera->UpdateCamera();
}

void BasicCameraComponent::Data::Start(const InitArgs& args) {
    _player = args.player;
    // A camera chosen before the start is kept.
    if (!_camera) SetCameraToUpdate(Camera::Main());
    _player->GetFixedRoutineManager().DoAction([this] { DelayedStart(); }, 0);
}

void BasicCameraComponent::Data::DelayedStart() {
    if (_target) return;
    if (auto* target = Fire(kTarget).TryObject<Transform>()) _target = target;
}

Value BasicCameraComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    switch (index) {
        case kGet: return this;
        case kActivate: SetActive(true); return {};
        case kDeactivate: SetActive(false); return {};
        default: return {};
    }
}

void BasicCameraComponent::Data::SetActive(bool active) {
    // Without this, switching on twice would register the same camera under a second key.
    if (active == _activated) return;
    _activated = active;
    Manager& manager = Manager::Get(*_player);
    if (active) {
        manager.Activate(*this);
    } else {
        manager.Deactivate(*this);
    }
}

void BasicCameraComponent::Data::SetActiveTeleport(bool /*teleportCamera*/) {
    SetActive(true);
}

void BasicCameraComponent::Data::SetTarget(Transform* target, bool activate) {
    // A null target leaves the last known pose as the goal.
    _target = target;
    if (activate) SetActive(true);
}

void BasicCameraComponent::Data::SetTarget(const Pose& pose, bool activate) {
    _target = nullptr;
    _lastTargetPose = pose;
    if (activate) SetActive(true);
}

void BasicCameraComponent::Data::SetCameraToUpdate(Camera* camera) {
    if (_camera.Get() == camera) return;
    _camera = camera;
    StatusUpdated();
}

void BasicCameraComponent::Data::StatusUpdated() {
    if (!_camera) return;
    // Equal poses drop any movement from before; another camera may have moved the view since this
    // one last had it.
    _currentCameraPose = _oldPose = _camera->GetTransform().GetPose();
}

Pose BasicCameraComponent::Data::TargetPose() const {
    return _lastTargetPose * data.offset;
}

void BasicCameraComponent::Data::UpdateCamera() {
    // Refreshed even without a camera to move, because TargetPose reads it.
    if (_target) _lastTargetPose = _target->GetPose();
    if (!_camera) return;
    const Pose goal = TargetPose();
    if (const float dt = Time::Delta(); dt > 0) {
        const Pose next{
            CameraMotion::CameraApproach(goal.position, _currentCameraPose.position, data.moveForce, _oldPose.position,
                                         dt),
            ApproachRotation(goal.rotation, _currentCameraPose.rotation, data.angularMoveForce, _oldPose.rotation, dt)};
        // Both approaches above read the older pose, so it is replaced after they are done.
        _oldPose = std::exchange(_currentCameraPose, next);
    }
    _camera->GetTransform().SetPose(_currentCameraPose);
}

void BasicCameraComponent::ToComponents(Quaternion rotation, Vector3& forward, Vector3& up) {
    CameraMotion::ToComponents(rotation, forward, up);
}

Quaternion BasicCameraComponent::FlattenRotation(Quaternion rotation) {
    const Vector3 forward = rotation * kForward;
    // Dropping y turns a forward of (0.6, 0.8, 0) into (0.6, 0, 0). The forward must not be
    // vertical, or no heading is left.
    return LookRotation({forward.x, 0, forward.z}, kUp);
}

Quaternion BasicCameraComponent::ApproachRotation(Quaternion target, Quaternion current, float amount, Quaternion prev,
                                                  float dt) {
    return CameraMotion::ApproachRotationOld(target, current, amount, prev, dt);
}

}  // namespace Varkel
