/*
 * Keeps a list of splats and turns it into one mesh of quads on each update. `Emit` stores a splat
 * with its birth time, and `UpdateMesh` sets the shared clock, lets `UpdateParticle` append each
 * living splat's quad to the shared builder, then copies the builder into the mesh and empties it
 * for the next record.
 */
#include "visuals/effects/splatter_particles.h"

#include <numbers>

#include "core/geometry/mesh_builder.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_FIELDS(SplatterParticles, sprites, fadeInTime, fadeOutTime, size, lifeTime, color, meshFilter, splatEffect);

MeshBuilder& SplatterParticles::s_mb() {
    static MeshBuilder builder;
    return builder;
}

void SplatterParticles::Initialize() {
    _particles = {};
    if (meshFilter) meshFilter->mesh = nullptr;
}

void SplatterParticles::Emit(Vector3 position, Transform* parent) {
    Particle particle;
    particle.birthTime = Time::Now();
    particle.position = parent ? parent->InverseTransformPoint(position) : position;
    particle.parent = parent;
    const float angle = Random().Range(0.f, 2 * std::numbers::pi_v<float>);
    particle.up = {std::cos(angle), std::sin(angle), 0};
    // Without sprites `s` stays null, and the quad shows the whole texture.
    if (!sprites.empty()) particle.s = sprites[Random().Range(0, static_cast<int>(sprites.size()))];
    _particles.Add(particle);
    // The effect's position is local to its parent: hand it the same place as the splat's.
    splatEffect.SpawnItem(particle.position, parent);
}

void SplatterParticles::UpdateMesh() {
    _time = Time::Now();
    if (!meshFilter) return;
    if (!meshFilter->mesh) meshFilter->mesh = NewOwned<Mesh>(*meshFilter);
    for (int i = 0; i < _particles.Count();) {
        if (UpdateParticle(_particles.array[i])) {
            ++i;
        } else {
            // `i` stays put, since the removal brings another particle into this slot.
            _particles.RemoveFast(i);
        }
    }
    s_mb().BuildMesh(*meshFilter->mesh);
    s_mb().Clear();
}

bool SplatterParticles::UpdateParticle(const Particle& particle) const {
    const float age = _time - particle.birthTime;
    if (age > lifeTime) return false;
    float alpha = 1;
    if (age < fadeInTime) {
        // The test above fails for a fade time of 0, so this never divides by zero. The fade in
        // wins where the two fades overlap.
        alpha = age / fadeInTime;
    } else if (const float rest = lifeTime - age; rest < fadeOutTime) {
        // With a life of 2 and a fade out of 0.5, an age of 1.75 leaves 0.25 and gives an alpha of
        // 0.5.
        alpha = rest / fadeOutTime;
    }

    const Transform* parent = particle.parent.Get();
    const Vector3 p = parent ? parent->TransformPoint(particle.position) : particle.position;
    const Vector3 u = parent ? parent->TransformDirection(particle.up) : particle.up;
    const Vector3 up = u * (size * 0.5f);
    // `up` turned a quarter clockwise: (0, 1) gives (1, 0). Both are half an edge long, so the
    // quad measures `size` across.
    const Vector3 right(up.y, -up.x, 0);

    MeshBuilder& mb = s_mb();
    // The builder already holds the quads of earlier splats, so the triangles count from here.
    const int v = static_cast<int>(mb.vertices.size());
    mb.vertices.insert(mb.vertices.end(), {p + right - up, p + right + up, p - right + up, p - right - up});
    const Rect uv = particle.s ? particle.s->UvRect() : Rect{0, 0, 1, 1};
    mb.uvs.insert(mb.uvs.end(), {uv.Max(), {uv.XMax(), uv.y}, uv.Min(), {uv.x, uv.YMax()}});
    mb.colors.insert(mb.colors.end(), 4, color.WithAlpha(alpha));
    mb.AddTriangle(v, v + 1, v + 2);
    mb.AddTriangle(v, v + 2, v + 3);
    return true;
}

}  // namespace Varkel
