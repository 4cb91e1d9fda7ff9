/*
 * Works out what lights one camera's picture and where the sun's shadow map must lie. Gather drops
 * lights that cannot matter to the view, sorts the rest and turns them into the sun and a few
 * lamps. Fit is a separate step, for when the casters are known: it measures them and the visible
 * volume along the sun's axes and builds an orthographic view round what they share.
 */
#include "platform/render/lighting.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/camera.h"
#include "platform/render/cubemap.h"
#include "platform/render/render_settings.h"

namespace Varkel {
namespace {

/// The map's width only takes powers of this, so it seldom changes.
constexpr float kWidthStep = 1.25f;
constexpr float kMargin = 0.5f;

/// The sun's part of full daylight; the sky gives the rest.
constexpr float kSunShare = 0.68f;
constexpr float kNoCone = -2;
/// A second directional light is drawn as a lamp this far off.
constexpr float kFarAway = 1e4f;

/// Squared, as the shader does.
Vector3 Linear(Color color) {
    return Vector3((color * color).ToVector4());
}

Lighting::Lamp LampOf(const Light& light, const View& view) {
    const Transform& at = light.GetTransform();
    // The cone is halved: 60 degrees give the cosine of 30, about 0.87. Angles below 1 count as 1.
    const float cosine =
        light.type == LightType::Spot ? std::cos(std::max(light.spotAngle, 1.f) * kDeg2Rad / 2) : kNoCone;
    Lighting::Lamp lamp{at.Position(), light.range, Linear(light.color) * light.intensity, at.Forward(), cosine};
    if (light.type == LightType::Directional) {
        lamp.position = view.position - at.Forward() * kFarAway;
        lamp.range = kInfinity;
        lamp.light *= kSunShare;
    }
    if (light.type != LightType::Spot) lamp.direction = kZero;
    return lamp;
}

Bounds FrustumBounds(const View& camera, float distance, const Matrix4& toSun) {
    // `viewProjection` works relative to the camera's position, so that position is added back to
    // the corners below.
    const Matrix4 fromClip = Inverse(camera.viewProjection);
    std::optional<Bounds> bounds;
    for (const Vector2& corner : {Vector2(-1, -1), {-1, 1}, {1, -1}, {1, 1}}) {
        const Vector3 near = ProjectPoint(fromClip, {corner, -1}), deeper = ProjectPoint(fromClip, {corner, 0});
        // Stretches the edge from the near plane until it has gone `distance` units along
        // `forward`: if `deeper - near` covers 2 of them, 50 needs a factor of 25. Slanted edges
        // thus end on the same plane.
        const Vector3 far = near + (deeper - near) * (distance / Dot(deeper - near, camera.forward));
        if (!bounds) bounds = {MultiplyPoint(toSun, near + camera.position)};
        bounds->Encapsulate(MultiplyPoint(toSun, near + camera.position));
        bounds->Encapsulate(MultiplyPoint(toSun, far + camera.position));
    }
    return *bounds;
}

}  // namespace

Lighting Lighting::Gather(const View& view, std::span<Light* const> lights, const RenderSettings& settings) {
    Lighting lighting{.skyLight = Linear(settings.ambientSky),
                      .groundLight = Linear(settings.ambientGround),
                      .fogStart = settings.fogStart,
                      .fogEnd = settings.fogEnd};

    const Frustum frustum(view);
    std::vector<const Light*> shining;
    for (const Light* light : lights) {
        if (light->intensity <= 0 || light->type == LightType::Area) continue;
        const Bounds reach{light->GetTransform().Position(), Vector3(light->range)};
        if (light->type == LightType::Directional || (light->range > 0 && frustum.Touches(reach)))
            shining.push_back(light);
    }
    // Directional lights come first, the brightest ahead. Then ForcePixel ranks -1, Auto 0 and
    // ForceVertex 1, and within a rank the distance to the edge of the range decides: 12 away with
    // range 10 scores 2 and beats 5 away with range 1, which scores 4.
    std::ranges::stable_sort(shining, {}, [&](const Light* light) {
        if (light->type == LightType::Directional) return std::pair(-2, -light->intensity);
        const int rank =
            light->renderMode == LightRenderMode::ForcePixel ? -1 : light->renderMode == LightRenderMode::ForceVertex;
        return std::pair(rank, Distance(light->GetTransform().Position(), view.position) - light->range);
    });
    for (const Light* light : shining) {
        if (light == shining.front() && light->type == LightType::Directional) {
            lighting.sunDirection = light->GetTransform().Forward();
            lighting.sunLight = LampOf(*light, view).light;
            lighting.sunShadows = light->shadows;
        } else if (lighting.lamps.size() < kMostLamps) {
            // Further directional lights land here ahead of the true lamps and use up places among
            // them.
            lighting.lamps.push_back(LampOf(*light, view));
        }
    }

    if (const Material* sky = settings.skybox.Get(); sky && view.camera->clear == ClearMode::Skybox) {
        const auto* first = dynamic_cast<const Cubemap*>(sky->GetTexture("Skybox_1"));
        const auto* second = dynamic_cast<const Cubemap*>(sky->GetTexture("Skybox_2"));
        lighting.sky = first ? first : second;
        lighting.nextSky = second ? second : first;
        lighting.skyMix = sky->GetFloat("Mix_Amount");
    }
    return lighting;
}

std::optional<ShadowVolume> ShadowVolume::Fit(const View& camera, float distance, Vector3 sunDirection,
                                              std::span<const Bounds> casters, int mapSize) {
    const Matrix4 toSun = Trs(kZero, Inverse(LookRotation(sunDirection)), kOne);
    const Bounds seen = FrustumBounds(camera, distance, toSun);

    Vector3 low(kInfinity), high(-kInfinity);
    for (const Bounds& caster : casters) {
        const Bounds lit = caster.Transformed(toSun);
        // A caster may stand anywhere between the sun and what is seen.
        const Vector3 from = WithZ(Max(lit.Min(), seen.Min()), lit.Min().z), to = Min(lit.Max(), seen.Max());
        // Along z the caster keeps its own near end: one at 2 to 4 counts for a view at 10 to 30,
        // while one at 40 to 45 gives 40 to 30 and is dropped.
        if (!glm::all(glm::lessThanEqual(from, to))) continue;
        low = Min(low, from);
        high = Max(high, to);
    }
    // With no caster left, the bounds are still infinite.
    if (!IsFinite(high - low)) return std::nullopt;

    const float needed = std::max(high.x - low.x, high.y - low.y) + 2 * kMargin;
    // A need of 10 units rounds up to 1.25 to the 11th power, about 11.64.
    const float width = std::pow(kWidthStep, std::ceil(std::log(needed) / std::log(kWidthStep)));
    const float texel = width / static_cast<float>(mapSize);
    const Vector3 eye = MultiplyPoint(toSun, camera.position);
    // Rounded to whole texels before the eye is taken off; otherwise the grid would move with the
    // camera.
    const Vector2 corner = glm::floor((ToVector2(low + high) - width) / (2 * texel)) * texel - ToVector2(eye);

    ShadowVolume volume{.view = camera, .texel = texel};
    volume.view.viewProjection = glm::orthoLH_NO(corner.x, corner.x + width, corner.y, corner.y + width,
                                                 low.z - kMargin - eye.z, seen.Max().z + kMargin - eye.z) *
                                 toSun;
    return volume;
}

}  // namespace Varkel
