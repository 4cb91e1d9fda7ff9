#pragma once

#include "platform/particles/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/running_components.h"

namespace Varkel {

/// Steps the particle systems that are playing, and draws those that are not in a menu.
class ParticleWorld : public System {
public:
    /// The system leaves again by itself when it has nothing left to do.
    void Add(ParticleSystem& system) { _playing.Add(system); }

    /// Particles have generators of their own, so that they never change what happens in the game.
    int NextSeed() { return ++_lastSeed; }

    void Run(Phase phase) override;

private:
    RunningComponents<ParticleSystem> _playing;
    int _lastSeed = 0;
};

}  // namespace Varkel
