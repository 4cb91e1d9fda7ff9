#include "platform/particles/particle_world.h"

#include "platform/scene/time.h"

namespace Varkel {

void ParticleWorld::Run(Phase phase) {
    if (phase != Phase::Particles) return;
    _playing.ForEach([this](ParticleSystem& system) {
        system.Simulate(system.unscaledTime || system.IsInMenu() ? Time::UnscaledDelta() : Time::Delta());
        if (!system.IsPlaying()) _playing.Remove(system);
    });
}

}  // namespace Varkel
