/*
 * Ties the simulation to a scene object. `Start` checks that the object may play, decides whether
 * it is in a menu, seeds the simulation and joins the `ParticleWorld`, which then calls `Simulate`
 * each frame until nothing is emitted or alive. `CurrentPlacement` and `IsLocal` must agree on the
 * space that the particles live in, because drawing relies on it.
 */
#include "platform/particles/particle_system.h"

#include "platform/assets/content_reader.h"
#include "platform/assets/template_loader.h"
#include "platform/particles/particle_graphic.h"
#include "platform/particles/particle_world.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/canvas.h"

namespace Varkel {
namespace {

const TemplateShorthand kShorthand("particles", "ParticleSystem");

}  // namespace

VARKEL_FIELDS(ParticleRange, min, max);
VARKEL_FIELDS(ParticleBurst, time, count);

VARKEL_DESCRIBE(ParticleSystem) {
    VARKEL_STORE(playOnAwake, emissionEnabled, unscaledTime, skinnedMesh);
    VARKEL_STORE(duration, loop, delay, rate, burst, bursts, maxParticles, shape, radius, angle, box, direction);
    VARKEL_STORE(lifetime, speed, size, rotation, spin, tumble, startColor, palette);
    VARKEL_STORE(gravity, drag, sizeOverLife, colorOverLife, fadeOut, picture, stretch, additive, followEmitter);
    // Called by name, both ignore the argument and use the default, so the children are included.
    type.info.methods.push_back({"Play", [](Reflected& self, const Value&) { static_cast<Self&>(self).Play(); }});
    type.info.methods.push_back({"Stop", [](Reflected& self, const Value&) { static_cast<Self&>(self).Stop(); }});
}

void ParticleRange::ReadContent(const Json& json, ContentReader& reader) {
    // A single number fills both ends: 3 becomes 3 to 3, while `[1, 2]` becomes 1 to 2.
    const Vector2 range = json.IsArray() ? reader.Read<Vector2>(json) : Vector2(json.AsFloat());
    *this = {range.x, range.y};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->Start();
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_simulation.StopEmitting();
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_simulation.Clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    return withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector{this};
}

void ParticleSystem::Start() {
    // Playing a system that is still emitting does not restart its cycle; it has to be stopped
    // first.
    if (IsEmitting() || !Enabled() || IsDying() || !GetSceneObject().ActiveInHierarchy()) return;
    const bool isInMenu = GetComponentInParent<Canvas>() != nullptr;
    // Moving into or out of a canvas changes the space of the particles, so the positions of live
    // ones would no longer hold.
    if (std::exchange(_isInMenu, isInMenu) != isInMenu) _simulation.Clear();
    if (_isInMenu) GetSceneObject().GetOrAddComponent<ParticleGraphic>();

    ParticleWorld& world = Engine::Get<ParticleWorld>();
    _simulation.Seed(world.NextSeed());
    _simulation.Start();
    world.Add(*this);
}

void ParticleSystem::Simulate(float deltaTime) {
    ParticleSimulation::Placement placement = CurrentPlacement();
    std::optional<MeshData> skin;  // Baked only in a frame that emits.
    if (skinnedMesh) {
        // The function refers to locals of this call, so it must not outlive `Step`. One bake
        // serves all particles of the step, and a mesh without vertices gives the renderer's own
        // origin.
        placement.pickPoint = [&](RandomGenerator& random) {
            if (!skin) skin = skinnedMesh->Bake();
            const Vector3 point = skinnedMesh->GetTransform().TransformPoint(
                skin->vertices.empty() ? kZero : random.Pick(skin->vertices));
            return IsLocal() ? GetTransform().InverseTransformPoint(point) : point;
        };
    }
    _simulation.Step(*this, placement, deltaTime, emissionEnabled);
}

ParticleSimulation::Placement ParticleSystem::CurrentPlacement() const {
    const Transform& transform = GetTransform();
    if (_isInMenu) return {};
    // Position, rotation and scale stay neutral because drawing applies the emitter's transform.
    // Only `down` is turned, so that particles fall towards the world's ground even from a tilted
    // emitter.
    if (followEmitter) return {.down = transform.InverseTransformDirection(kDown)};
    return {transform.Position(), transform.Rotation(), UniformScale()};
}

float ParticleSystem::UniformScale() const {
    // Scales of 1, 2 and 3 give 2; mirrored axes count as positive.
    return Dot(Abs(GetTransform().LossyScale()), kOne) / 3;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Start();
}

void ParticleSystem::OnDisable() {
    // Only this system is meant, so children that stay enabled play on. With no emission and no
    // particles, the world drops it at its next run.
    Stop(false);
    Clear(false);
}

}  // namespace Varkel
