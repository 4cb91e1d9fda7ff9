/*
 * Turns scene objects toward the camera, either each frame while they are visible or through a
 * routine that is handed to the level at its start. The first kind enables itself on coming into
 * view and disables itself on leaving it. The second takes its rig in `Start` and reads it without
 * a null check, so its `CamPos` must not be called earlier.
 */
#include "control/camera/always_face_camera.h"

#include "control/camera/camera_controller.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(AlwaysFaceCamera, controller);
VARKEL_FIELDS(SpriteTransparencyByCamera);

void AlwaysFaceCamera::EnsureInit(const SceneObject& object, LevelPlayer& player) {
    for (AlwaysFaceCamera* facer : object.GetComponentsInChildren<AlwaysFaceCamera>(Inactive::Include)) {
        facer->EnsureInit(player);
    }
}

void AlwaysFaceCamera::EnsureInit(LevelPlayer& player) {
    if (!controller) controller = CameraController::FindOrCreateForLevel<CameraController>(player);
}

Vector3 AlwaysFaceCamera::CamPos() const {
    const Camera* camera = controller ? controller->camera.Get() : Camera::Main();
    // With neither a rig's camera nor a main camera, the object's own position stands in, so there
    // is always a position to return.
    return (camera ? camera->GetTransform() : GetTransform()).Position();
}

void AlwaysFaceCamera::OnBecameVisible() {
    SetEnabled(true);
    OnFrame();  // This frame's hooks are over, and it is about to be drawn.
}

void SpriteTransparencyByCamera::Start(const BaseComponent::InitArgs& args) {
    controller = CameraController::FindOrCreateForLevel<CameraController>(*args.player);
    args.player->GetRoutineManager().DoRoutine([this] { GetTransform().LookAt(CamPos()); });
}

Vector3 SpriteTransparencyByCamera::CamPos() const {
    return controller->camera->GetTransform().Position();
}

}  // namespace Varkel::Kolvark
