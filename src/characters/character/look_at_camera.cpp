/*
 * Turns an object toward a camera late in each frame. The component's own enabled flag is the
 * switch: visibility callbacks from the chosen renderer set it, so no aiming is done while that
 * renderer is off screen.
 */
#include "characters/character/look_at_camera.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(LookAtCamera, visibilityChecker, overrideCamera);

Renderer* LookAtCamera::VisibilityChecker() const {
    return visibilityChecker.Get();
}

void LookAtCamera::SetVisibilityChecker(Renderer* checker) {
    if (std::exchange(visibilityChecker, checker) != checker) Evaluate();
}

void LookAtCamera::Evaluate() {
    if (visibilityChecker)
        visibilityChecker->GetSceneObject().GetOrAddComponent<BecomeVisibleCallback>().listener = this;
    // Callbacks tell of changes only, so the present visibility is read here once.
    FollowChecker();
}

void LookAtCamera::FollowChecker() {
    SetEnabled(!visibilityChecker || visibilityChecker->IsVisible());
}

void LookAtCamera::OnLateFrame() {
    const Camera* camera = overrideCamera ? overrideCamera.Get() : Camera::Main();
    if (camera) GetTransform().LookAt(camera->GetTransform().Position());
}

}  // namespace Varkel::Kolvark
