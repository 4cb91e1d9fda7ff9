#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/math/random_generator.h"
#include "platform/particles/particle_settings.h"

namespace Varkel {

struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float tumble = 0;
    Color color = kWhite;

    float SizeNow(const ParticleSettings& settings) const;
    Color ColorNow(const ParticleSettings& settings) const;
};

/// Emits, moves and retires the particles of one emitter. It knows nothing of scenes or drawing.
class ParticleSimulation {
public:
    /// Where the emitter is, in the space that the particles live in.
    struct Placement {
        Vector3 position = kZero;
        Quaternion rotation = kIdentity;
        float scale = 1;  ///< Multiplies shape, size, speed and gravity alike.
        Vector3 down = kDown;
        /// When set, it gives each particle's starting point in place of the shape.
        std::function<Vector3(RandomGenerator&)> pickPoint;
    };

    void Seed(int seed) { _random.Seed(seed); }

    /// Begins the first cycle; live particles stay.
    void Start();
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }

    /// With `emit` false the cycle runs on but brings forth nothing.
    void Step(const ParticleSettings& settings, const Placement& placement, float deltaTime, bool emit);

    bool IsEmitting() const { return _emitting; }
    std::span<const Particle> Particles() const { return _particles; }

private:
    int AdvanceCycle(const ParticleSettings& settings, float deltaTime);
    Particle Spawn(const ParticleSettings& settings, const Placement& placement);

    std::vector<Particle> _particles;
    RandomGenerator _random;
    float _time = 0;
    float _owed = 0;  ///< The fraction of a particle that the rate has built up.
    bool _emitting = false;
};

}  // namespace Varkel
