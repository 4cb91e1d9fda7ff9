/*
 * Recolours a drawn set of polygons by filling the vertex colours of its meshes, unless the new
 * colour matches the stored one.
 */
#include "visuals/polygons/polygon_instance.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

/// Shared by every instance; recolouring is not re-entrant.
struct ColorCache {
    std::vector<Color> colors;
};

std::vector<Color>& StaticColorCache() {
    return Engine::Get<ColorCache>().colors;
}

}  // namespace

bool PolygonInstance::SameColor(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

void PolygonInstance::SetColor(Color color) {
    // The comparison is with the stored colour, so skipped small changes still add up: a channel
    // 1e-6 away gives 1e-12 and returns, one 0.001 away gives 1e-6 and recolours.
    if (SameColor(color, _color)) return;
    _color = color;
    std::vector<Color>& colors = StaticColorCache();
    for (const Ref<Mesh>& mesh : meshFilters) {
        if (!mesh) continue;
        colors.assign(mesh->vertices.size(), color);
        mesh->colors = colors;
        mesh->MarkChanged();
    }
}

}  // namespace Varkel
