#pragma once

#include <array>

#include "platform/particles/particle_simulation.h"

namespace Varkel {

/// A particle as four corners that face the viewer, going round from the bottom left of its picture.
struct ParticleQuad {
    /// `right` and `up` are the viewer's unit axes in the particle's space.
    ParticleQuad(const Particle& particle, const ParticleSettings& settings, Vector3 right, Vector3 up);

    std::array<Vector3, 4> corners;
    std::array<Vector2, 4> uvs;
    Color color;
};

}  // namespace Varkel
