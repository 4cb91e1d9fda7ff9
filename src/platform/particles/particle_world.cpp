/*
 * Keeps the list of playing systems, moves them on once in each particle phase and draws those in
 * the world for each view. Systems in menus are simulated here too, but `ParticleGraphic` draws
 * them, with the same atlas. Each visible system becomes one batch of quads.
 */
#include "platform/particles/particle_world.h"

#include "platform/particles/particle_quad.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Varkel {

ParticleWorld::ParticleWorld() {
    Engine::Get<Graphics>().AddSource(*this);
}

ParticleWorld::~ParticleWorld() {
    // `Find` is used rather than `Get` because the graphics may already be gone at shutdown.
    if (Graphics* graphics = Engine::Find<Graphics>()) graphics->RemoveSource(*this);
}

const Texture& ParticleWorld::Atlas() {
    // Painted on first use and kept from then on.
    if (!_atlas) {
        _atlas = New<Texture>(ParticleAtlas::kSize, ParticleAtlas::kSize);
        _atlas->mipmaps = true;
        _atlas->wrap = TextureWrap::Clamp;
        _atlas->SetPixels(ParticleAtlas::Paint());
        _atlas->Apply();
    }
    return *_atlas;
}

void ParticleWorld::Run(Phase phase) {
    if (phase != Phase::Particles) return;
    _playing.ForEach([this](ParticleSystem& system) {
        system.Simulate(system.unscaledTime || system.IsInMenu() ? Time::UnscaledDelta() : Time::Delta());
        // Removes an entry while the list is being walked, so `ForEach` has to allow that.
        if (!system.IsPlaying()) _playing.Remove(system);
    });
}

void ParticleWorld::DrawWorld(DrawList& list) {
    _playing.ForEach([&](const ParticleSystem& system) {
        const bool isSeen = !system.IsInMenu() && list.GetView().SeesLayer(system.GetSceneObject().GetLayer());
        if (isSeen && system.ParticleCount() > 0) Draw(system, list);
    });
}

void ParticleWorld::Draw(const ParticleSystem& system, DrawList& list) {
    const Transform& emitter = system.GetTransform();
    // Local particles are turned with the emitter when drawn, so the viewer's axes are turned back
    // first; the quads then still face the viewer.
    const Quaternion toParticles = system.IsLocal() ? Inverse(emitter.Rotation()) : kIdentity;
    const Vector3 right = toParticles * list.GetView().right;
    const Vector3 up = toParticles * list.GetView().up;

    _vertices.clear();
    _indices.clear();
    for (const Particle& particle : system.Particles()) {
        const ParticleQuad quad(particle, system, right, up);
        const auto first = static_cast<uint32_t>(_vertices.size());
        const uint32_t color = PackColor(quad.color);
        for (size_t i = 0; i < quad.corners.size(); ++i) _vertices.push_back({quad.corners[i], quad.uvs[i], color});
        // Two triangles share the diagonal from the first corner to the third. The second
        // particle, starting at 4, gives 4, 5, 6 and 4, 6, 7.
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    Batch batch{.vertices = _vertices, .indices = _indices, .texture = &Atlas(), .sortPoint = emitter.Position()};
    if (system.additive) batch.blend = BlendMode::Additive;
    // Local particles were simulated at scale 1, so the emitter's scale comes in here, once. Those
    // in the world already carry it.
    if (system.IsLocal()) batch.transform = Trs(emitter.Position(), emitter.Rotation(), Vector3(system.UniformScale()));
    list.Add(batch);
}

}  // namespace Varkel
