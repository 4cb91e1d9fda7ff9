/*
 * Turns the live particles of every system on the object into canvas quads, four vertices each,
 * and hands them to the painter in one call with the shared atlas.
 */
#include "platform/particles/particle_graphic.h"

#include "platform/particles/particle_quad.h"
#include "platform/particles/particle_world.h"
#include "platform/reflect/describe.h"
#include "platform/ui/draw/canvas_painter.h"

namespace Varkel {

VARKEL_FIELDS(ParticleGraphic);

void ParticleGraphic::Paint(CanvasPainter& painter) const {
    constexpr Vector4 kWithoutEdge(1e6f, 1e6f, 0, 0);
    std::vector<CanvasVertex> vertices;
    for (const ParticleSystem* system : GetComponents<ParticleSystem>()) {
        for (const Particle& particle : system->Particles()) {
            // Plain axes will do, since a system in a menu keeps its particles in its own space
            // and the canvas is seen face on.
            const ParticleQuad quad(particle, *system, kRight, kUp);
            for (size_t i = 0; i < quad.corners.size(); ++i) {
                vertices.push_back({.position = WithZ(quad.corners[i], 0),
                                    .uv = quad.uvs[i],
                                    .color = (quad.color * color).ToVector4(),
                                    .shape = kWithoutEdge,
                                    .style = {CanvasVertex::kPicture, 0, 0}});
            }
        }
    }
    // With no particles the atlas is not asked for, and so not painted on that account.
    if (!vertices.empty()) painter.Polygons(vertices, 4, &Engine::Get<ParticleWorld>().Atlas());
}

}  // namespace Varkel
