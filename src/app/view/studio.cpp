/*
 * Builds a small set around a piece of content and photographs it into one sheet of pictures.
 * `Photograph` makes a camera, stages the subject, adds sun and floor where they are wanted and
 * starts the requested animations; then, for each moment, it runs the scene, measures the subject
 * and takes a picture from each side. The steps share the current engine's scene and render
 * settings, so an engine with an open window must exist first.
 */
#include "app/view/studio.h"

#include <fmt/core.h>

#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"

namespace Varkel {
namespace {

constexpr float kFrameSeconds = 1 / 60.f;
constexpr float kFieldOfView = 35;
constexpr float kMargin = 1.12f;

// A scene object is used as it is. A mesh is wrapped in a new object, and anything else is taken
// for a material and shown on a sphere.
SceneObject& TemplateOf(const std::string& subject) {
    Object& loaded = subject.starts_with('{') ? Assets::LoadInline(Json::Parse(subject)) : Assets::LoadObject(subject);
    if (auto* root = dynamic_cast<SceneObject*>(&loaded)) return *root;
    Json holder = Json::Object();
    holder.Set("mesh", dynamic_cast<Mesh*>(&loaded) ? Json(subject) : Json::Parse(R"({ "sphere": 1 })"));
    if (!dynamic_cast<Mesh*>(&loaded)) holder.Set("material", subject);
    return *Assets::As<SceneObject>(Assets::LoadInline(holder));
}

SceneObject& Part(const SceneObject& root, const std::string& path) {
    const Transform* part = root.GetTransform().Find(path);
    if (!part) part = root.GetTransform().FindDescendant(path);
    if (!part) throw ArgumentError(fmt::format("\"{}\" has no \"{}\".", root.Name(), path));
    return part->GetSceneObject();
}

SceneObject& Stage(const Shoot& shoot) {
    const auto prepare = [&](SceneObject& copy) {
        copy.SetActive(true);
        // Hiding comes second, so a child named in both lists ends up hidden.
        for (const std::string& path : shoot.shown) Part(copy, path).SetActive(true);
        for (const std::string& path : shoot.hidden) Part(copy, path).SetActive(false);
        if (shoot.keepScripts) return;
        for (Behaviour* script : copy.GetComponentsInChildren<Behaviour>(Inactive::Include)) script->DestroyImmediate();
    };
    return Instantiate(TemplateOf(shoot.subject), Placement{.prepare = prepare});
}

void Play(const SceneObject& subject, const std::string& state) {
    const std::vector<Animator*> animators = subject.GetComponentsInChildren<Animator>();
    const auto able = [&](const Animator* animator) { return animator->HasState(state); };
    if (std::ranges::none_of(animators, able))
        throw ArgumentError(fmt::format("No animator has a state \"{}\".", state));
    for (Animator* animator : animators) {
        if (able(animator)) animator->Play(state);
    }
}

/// Nothing when there is nothing but menus.
std::optional<Bounds> BoundsOf(const SceneObject& subject) {
    std::optional<Bounds> all;
    for (const Renderer* renderer : subject.GetComponentsInChildren<Renderer>()) {
        if (!renderer->Enabled()) continue;
        if (!all) all = renderer->GetBounds();
        all->Encapsulate(renderer->GetBounds());
    }
    return all;
}

void LayFloor(const Bounds& subject) {
    // A subject 3.5 units across its diagonal gets a floor 8 * ceil(5.5) = 48 wide. The slab is 2
    // thick and centred 1.01 below the subject's lowest point or below zero, whichever is lower,
    // which leaves its top 0.01 beneath.
    const float width = 8 * std::ceil(Length(subject.Size()) + 2);
    Json floor = Json::Parse(fmt::format(
        R"({{ "position": [{1}, {2}, {3}], "mesh": {{ "box": [{0}, 2, {0}] }}, "material": "materials/ground",
              "components": {{ "MeshRenderer": {{ "castShadows": false }}, "BoxCollider": {{ "size": [{0}, 2, {0}] }} }} }})",
        width, subject.center.x, std::min(subject.Min().y, 0.f) - 1.01f, subject.center.z));
    Instantiate(*Assets::As<SceneObject>(Assets::LoadInline(floor)));
}

/// Stands back until every corner of `bounds` is in the picture.
void Aim(Camera& camera, const Bounds& bounds, const Shoot& shoot, float turn) {
    const Vector3 target = shoot.target.value_or(bounds.center);
    Transform& eye = camera.GetTransform();
    // A given camera keeps its distance and is only swung round the target by `turn`; pitch, yaw,
    // zoom and the air play no part.
    if (shoot.camera) {
        camera.fieldOfView = 60;
        eye.SetPosition(target + Euler(0, turn, 0) * (*shoot.camera - target));
        return eye.LookAt(target);
    }

    const Quaternion facing = Euler(shoot.pitch, shoot.yaw + turn, 0);
    const Vector2 slope = Vector2(camera.Aspect(), 1) * std::tan(kFieldOfView * kDeg2Rad / 2) / kMargin;
    float distance = 1;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 point = Inverse(facing) * (bounds.extents * side);
        // A corner that lies z beyond the centre is distance + z from the eye, so it fits when |x|
        // <= slope.x * (distance + z). With a slope of 0.28, x = 1.4 and z = 0.5 need 5 - 0.5 =
        // 4.5.
        distance = std::max({distance, std::abs(point.x) / slope.x - point.z, std::abs(point.y) / slope.y - point.z});
    }
    distance /= shoot.zoom;
    camera.fieldOfView = kFieldOfView;
    eye.SetPose({target - facing * kForward * distance, facing});

    // A long lens stands further off than the game's camera, which the air is tuned for.
    RenderSettings& air = Engine::Get<RenderSettings>();
    air.shadowDistance = distance + Length(bounds.Size()) + 10;
    // Fog is only ever pushed away: at a distance of 20 and a box 5 across, shadows reach 35, fog
    // starts no nearer than 35 and ends no nearer than 105.
    air.fogStart = std::max(air.fogStart, air.shadowDistance);
    air.fogEnd = std::max(air.fogEnd, air.fogStart * 3);
}

void RunSeconds(float seconds) {
    for (int frame = RoundToInt(seconds / kFrameSeconds); frame > 0; --frame) Engine::Current().RunFrame(kFrameSeconds);
}

void Paste(const Bitmap& picture, Bitmap& sheet, int column, int row) {
    // Row 0 of the sheet takes the highest y: with two rows 960 high it starts at y = 960, and row
    // 1 at 0.
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.pixels[y * picture.width], picture.width,
                    &sheet.At(column * picture.width, sheet.height - (row + 1) * picture.height + y));
    }
}

}  // namespace

Bitmap Photograph(const Shoot& shoot) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    const SceneObject& subject = Stage(shoot);
    // A main camera other than the one just made came with the subject. It takes the pictures
    // unless `--camera` was given, and the one not used is switched off.
    const bool hasOwnCamera = Camera::Main() != &camera && !shoot.camera;
    if (Camera::Main() != &camera) (hasOwnCamera ? camera : *Camera::Main()).SetEnabled(false);

    const auto isSun = [](const Light* light) { return light->type == LightType::Directional; };
    Transform* sun = nullptr;
    if (std::ranges::none_of(Scene::FindAll<Light>(), isSun)) {
        sun = &Instantiate(Assets::Load<SceneObject>("templates/world/daylight")).GetTransform();
    }
    // Kept from the start, because each turn sets the sun from this rotation; turning the last one
    // further would add up.
    const Quaternion daylight = sun ? sun->Rotation() : kIdentity;

    const SceneObject& focus = shoot.focus.empty() ? subject : Part(subject, shoot.focus);
    const auto frameOf = [](const SceneObject& object) {
        return BoundsOf(object).value_or(Bounds{object.GetTransform().Position(), kOne});
    };
    if (!shoot.noFloor && BoundsOf(subject)) LayFloor(frameOf(subject));
    for (const std::string& state : shoot.states) Play(subject, state);
    if (shoot.playParticles) {
        for (ParticleSystem* system : subject.GetComponentsInChildren<ParticleSystem>()) system->Play(false);
    }

    // Several frames make one row per side; a single frame puts all sides in one row. Four frames
    // of two sides give 4 columns and 4 * 2 / 4 = 2 rows.
    const int columns = shoot.frames > 1 ? shoot.frames : shoot.turns;
    Bitmap sheet(shoot.size.x * columns, shoot.size.y * (shoot.frames * shoot.turns / columns));
    for (int frame = 0; frame < shoot.frames; ++frame) {
        RunSeconds(shoot.seconds / static_cast<float>(shoot.frames));
        // Gives the scene a frame before it is measured, even when `--seconds` is 0.
        Engine::Current().RunFrame(0);
        const Bounds bounds = BoundsOf(subject) ? frameOf(focus) : Bounds{{0, 3, 0}, Vector3(5)};
        for (int turn = 0; turn < shoot.turns; ++turn) {
            const float degrees = 360.f * static_cast<float>(turn) / static_cast<float>(shoot.turns);
            if (!hasOwnCamera) Aim(camera, bounds, shoot, degrees);
            // The sun stays over the camera's shoulder, as it is for the player.
            if (sun && !hasOwnCamera) sun->SetRotation(Euler(0, camera.GetTransform().EulerAngles().y, 0) * daylight);
            // No time passes between the sides, so they all show the same moment.
            Engine::Current().RunFrame(0);
            const int place = turn * shoot.frames + frame;
            Paste(Engine::Get<Graphics>().Capture(), sheet, place % columns, place / columns);
        }
    }
    return sheet;
}

}  // namespace Varkel
