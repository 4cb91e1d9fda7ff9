#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Varkel {

/// The sky and the air of the scene. Get it from the engine.
struct RenderSettings {
    /// A material with sky shading.
    Ref<Material> skybox;
    /// The light from above and from below.
    Color ambientSky{0.64f, 0.678f, 0.745f};
    Color ambientGround{0.65f, 0.62f, 0.63f};
    /// The distances between which things fade into the sky.
    float fogStart = 70;
    float fogEnd = 260;
    /// How far from a camera shadows reach.
    float shadowDistance = 90;
};

/// Makes its values the engine's `RenderSettings` when it is enabled.
class Atmosphere : public Component, public RenderSettings {
    VARKEL_TYPE(Atmosphere, Component);

private:
    void OnEnable() override;
};

}  // namespace Varkel
