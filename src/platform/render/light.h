#pragma once

#include "platform/scene/transform.h"

namespace Varkel {

/// An `Area` light gives no light while the game runs.
enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };
/// Decides which lamps are left out when more reach the view than can be drawn.
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

/// Shines along its object's z axis. The brightest directional light is the sun, and only the sun casts shadows.
class Light : public Component {
    VARKEL_TYPE(Light, Component);

    LightType type = LightType::Point;
    Color color = kWhite;
    /// A sun of 1 and the default ambient light together show a surface that faces them in its own colour.
    float intensity = 1;
    float bounceIntensity = 1;
    float range = 10;
    /// The whole cone, in degrees.
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    LightRenderMode renderMode = LightRenderMode::Auto;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Varkel
