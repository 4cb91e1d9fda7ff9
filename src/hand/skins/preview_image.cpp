/*
 * Renders a rig into a texture sized to a menu element and turns parts of it on drags. `Adopt`
 * comes first and records the rest rotations; `ResetTurntables` returns to them and decides
 * whether drags count, which they do not before it has run.
 */
#include "hand/skins/preview_image.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/services/grindle.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/raw_image.h"

namespace Varkel::Kolvark {
namespace {

/// Whether a side of the texture is close enough to the wanted one to be kept.
bool Serves(int side, int wanted) {
    constexpr int kTolerancePercent = 5;
    // Whole-number form of a 5 percent limit, so small layout changes do not rebuild the texture.
    // For a wanted 200, a side of 190 passes (1000 <= 1000) and 189 does not (1100).
    return std::abs(side - wanted) * 100 <= wanted * kTolerancePercent;
}

int WholePixels(float length) {
    // Rounds up, 99.2 to 100, and gives at least 1, so an element with no size still yields a
    // valid texture size.
    return std::max(static_cast<int>(std::ceil(length)), 1);
}

}  // namespace

VARKEL_FIELDS(PreviewImage);

void PreviewImage::Adopt(SceneObject& rig, Camera& camera, std::initializer_list<Transform*> turntables) {
    _rig = rig;
    _camera = camera;
    for (Transform* transform : turntables) _turntables.push_back({transform, transform->Rotation()});
    CapturePreview();  // A camera without a texture would draw over the screen.
    // The element may have been enabled or disabled before it had a rig, when `OnEnable` and
    // `OnDisable` had nothing to switch.
    rig.SetActive(IsActiveAndEnabled());
}

void PreviewImage::ResetTurntables() {
    _previewEnabled = Grindle::GetRemoteBool(remoteEnableHandRotation, true);
    if (!_previewEnabled) return;
    for (const Turntable& turntable : _turntables) turntable.transform->SetRotation(turntable.restRotation);
    // The present speed is the fallback, so a missing remote value changes nothing.
    _rotateSpeed = Grindle::GetRemoteFloat(remoteskinPreviewRotateSpeed, _rotateSpeed);
}

void PreviewImage::CapturePreview() {
    if (!_camera) return;
    const Rect screen = RectTransform::Of(*this).ScreenRect();
    const int width = WholePixels(screen.width), height = WholePixels(screen.height);
    if (_texture && Serves(_texture->Width(), width) && Serves(_texture->Height(), height)) return;

    if (_texture) _texture->Destroy();
    _texture = NewOwned<RenderTexture>(*_rig, width, height);
    GetComponent<RawImage>()->texture = _texture.Get();
    // The image and the camera must both move to the new texture, as the old one is destroyed.
    _camera->targetTexture = _texture;
}

void PreviewImage::OnDrag(PointerEvent& event) {
    if (!_previewEnabled || event.delta.x == 0) return;
    // At speed 1, a drag of 10 pixels to the right turns the model by -10 degrees about the
    // world's vertical axis.
    const Quaternion turn = Euler(0, -event.delta.x * _rotateSpeed, 0);
    for (const Turntable& turntable : _turntables) turntable.transform->Rotate(turn, Space::World);
    OnTurned();
}

void PreviewImage::OnEnable() {
    if (_rig) _rig->SetActive(true);
}

void PreviewImage::OnDisable() {
    if (_rig) _rig->SetActive(false);
}

void PreviewImage::OnDestroy() {
    if (_rig) _rig->Destroy();
}

}  // namespace Varkel::Kolvark
