#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/light.h"
#include "platform/render/view.h"

namespace Varkel {

class Cubemap;
struct RenderSettings;

/// The box that the sun's shadow map covers in one frame.
struct ShadowVolume {
    /// As if the sun were a camera at the position of the real one.
    View view;
    /// The width of one of the map's texels, in units.
    float texel = 0;

    /// The least box that holds what `casters` can shade of the first `distance` units of `camera`; nothing when they
    /// shade none of it. It moves in whole texels, so that shadows do not crawl.
    static std::optional<ShadowVolume> Fit(const View& camera, float distance, Vector3 sunDirection,
                                           std::span<const Bounds> casters, int mapSize);
};

/// All that lights one camera's picture. Light is in linear values.
struct Lighting {
    static constexpr size_t kMostLamps = 4;

    /// A point light or a spot light.
    struct Lamp {
        Vector3 position;
        float range;
        Vector3 light;
        Vector3 direction;
        /// Of half the cone's angle; below -1 for a point light.
        float cosine;
    };

    /// Without shadows: `sunShadows` says which are wanted.
    static Lighting Gather(const View& view, std::span<Light* const> lights, const RenderSettings& settings);

    /// The way that the light travels.
    Vector3 sunDirection = kDown;
    Vector3 sunLight = kZero;
    Vector3 skyLight = kZero;
    Vector3 groundLight = kZero;
    std::vector<Lamp> lamps;
    LightShadows sunShadows = LightShadows::None;
    std::optional<ShadowVolume> shadows;

    /// Both or neither.
    const Cubemap* sky = nullptr;
    const Cubemap* nextSky = nullptr;
    float skyMix = 0;
    float fogStart = 0;
    float fogEnd = 1;
};

}  // namespace Varkel
