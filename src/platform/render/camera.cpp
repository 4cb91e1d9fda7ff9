/*
 * Turns a camera's settings and pose into a `View` for drawing, and converts points between world,
 * viewport and screen. The conversions share `HalfSizeAt`, which gives the extent of the picture
 * at a depth; the screen versions only scale by `PixelSize` and defer to the viewport ones.
 * Enabled cameras are listed in `Graphics`, where `Main` looks for them.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/reflect/describe.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"

namespace Varkel {

VARKEL_FIELDS(Camera, fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, cullingMask, clear,
              backgroundColor, transparencySortMode, targetTexture);

// A tagged camera is returned even if it draws to a texture. The fallback is the one enabled
// longest, as `OnEnable` appends.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Engine::Get<Graphics>()._cameras) {
        if (camera->GetSceneObject().HasTag("MainCamera")) return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    Engine::Get<Graphics>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Engine::Get<Graphics>()._cameras, this);
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Size()) : Engine::Get<Screen>().Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // At 60 degrees and a distance of 10, half the height is 10 * tan(30°), about 5.77, and an
    // aspect of 2 makes half the width about 11.5. An orthographic view ignores the distance.
    return Vector2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDeg2Rad / 2));
}

View Camera::GetView() const {
    const Pose pose = GetTransform().GetPose();
    const Vector2 half = HalfSizeAt(nearClip);
    const Matrix4 projection = orthographic
                                   ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, Aspect(), nearClip, farClip);
    // `viewProjection` holds no translation, so points must be taken relative to `position` before
    // it is applied.
    return {.camera = this,
            .position = pose.position,
            .right = pose.Right(),
            .up = pose.Up(),
            .forward = pose.Forward(),
            .viewProjection = projection * Trs(kZero, Inverse(pose.rotation), kOne),
            .size = PixelSize(),
            .cullingMask = cullingMask};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = GetTransform().GetPose().InverseTransformPoint(point);
    // In perspective the extent at depth 0 is zero, and the division below would fail.
    if (!orthographic && local.z == 0) return kZero;
    // Dividing by the half size gives -1 to 1 across the picture, which becomes 0 to 1; the centre
    // lands on 0.5. Behind a perspective camera x and y come out mirrored, and the negative z
    // tells such points apart.
    return {ToVector2(local) / HalfSizeAt(local.z) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return GetTransform().GetPose().TransformPoint({(ToVector2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // Orthographic rays are parallel. In perspective the direction leads to the point's place on
    // the plane at depth 1, so the centre (0.5, 0.5) gives (0, 0, 1).
    const Vector3 direction = orthographic ? kForward : Vector3((point * 2.f - 1.f) * HalfSizeAt(1), 1);
    return {ViewportToWorldPoint({point, nearClip}), GetTransform().TransformDirection(direction)};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

}  // namespace Varkel
