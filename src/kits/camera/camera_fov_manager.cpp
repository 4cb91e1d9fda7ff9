/*
 * Computes a vertical field of view from two reference angles and the screen's shape, and writes
 * it to the camera late in each frame.
 */
#include "kits/camera/camera_fov_manager.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Varkel {

VARKEL_FIELDS(CameraFovManager, camera, referenceFovs, mode, widthHeightRate);

float CameraFovManager::CalculateFov(Vector2 screenSize) const {
    const float w = screenSize.x;
    const float h = screenSize.y;
    // The tangents of the half angles.
    const float a = std::tan(referenceFovs.x * 0.008726646f);
    const float b = std::tan(referenceFovs.y * 0.008726646f);
    // Inside takes the larger vertical tangent and outside the smaller. For 60 by 60 degrees on
    // 1920x1080 the width does not fit, so inside keeps 60 and outside gives about 36.
    const bool widthFits = w / a <= h / b;
    float t = widthHeightRate;
    if (mode == Mode::FinInside) t = widthFits ? 0 : 1;
    if (mode == Mode::FitOutside) t = widthFits ? 1 : 0;
    const float v = a * h / w + (b - a * h / w) * t;
    return std::atan(v) * 114.59156f;
}

void CameraFovManager::OnLateFrame() {
    if (camera) camera->fieldOfView = CalculateFov(Engine::Get<Screen>().Size());
}

}  // namespace Varkel
