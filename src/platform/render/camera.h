#pragma once

#include "platform/render/view.h"
#include "platform/scene/transform.h"

namespace Varkel {

class RenderTexture;

/// What a camera's picture begins as. `Skybox` is the background colour when there is no sky; `Depth` draws over
/// earlier cameras.
enum class ClearMode { Skybox = 1, SolidColor, Depth };

/// `Orthographic` sorts transparent things by depth along the view, `Perspective` by distance.
enum class TransparencySortMode { Default, Perspective, Orthographic };

/// Looks along its object's z axis. Screen points are pixels and viewport points fractions, both from the bottom
/// left; their z is the depth in front of the camera, in units.
class Camera : public Component {
    VARKEL_TYPE(Camera, Component);

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Cameras draw in rising order of this.
    float depth = 0;
    LayerMask cullingMask = kAllLayers;
    ClearMode clear = ClearMode::Skybox;
    Color backgroundColor = kClear;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    /// Without one the camera draws to the screen.
    Ref<RenderTexture> targetTexture;

    /// The enabled camera tagged "MainCamera", else the first that draws to the screen, else null.
    static Camera* Main();

    Vector2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    View GetView() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of the view at a depth.
    Vector2 HalfSizeAt(float distance) const;
};

}  // namespace Varkel
