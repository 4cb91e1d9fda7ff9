#pragma once

#include "platform/particles/particle_system.h"
#include "platform/render/draw_list.h"
#include "platform/scene/engine.h"
#include "platform/scene/running_components.h"

namespace Varkel {

/// Steps the particle systems that are playing, and draws those that are not in a menu.
class ParticleWorld : public System, public DrawSource {
public:
    ParticleWorld();
    ~ParticleWorld() override;

    /// The system leaves again by itself when it has nothing left to do.
    void Add(ParticleSystem& system) { _playing.Add(system); }

    /// Particles have generators of their own, so that they never change what happens in the game.
    int NextSeed() { return ++_lastSeed; }

    /// The texture of all pictures; painted when first needed.
    const Texture& Atlas();

    void Run(Phase phase) override;
    void DrawWorld(DrawList& list) override;

private:
    void Draw(const ParticleSystem& system, DrawList& list);

    Ref<Texture> _atlas;
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
    RunningComponents<ParticleSystem> _playing;
    int _lastSeed = 0;
};

}  // namespace Varkel
