#pragma once

#include "platform/particles/particle_simulation.h"
#include "platform/scene/component.h"

namespace Varkel {

class SkinnedMeshRenderer;

/// An emitter and its particles. Its settings are the fields of `ParticleSettings`, and the object's scale scales it.
/// Deactivating it stops and clears it.
class ParticleSystem : public Component, public ParticleSettings {
    VARKEL_TYPE(ParticleSystem, Component);

    /// Plays whenever it is enabled.
    bool playOnAwake = false;
    /// While false it plays on without bringing forth anything.
    bool emissionEnabled = true;
    /// Ignores the time scale. One under a canvas always does.
    bool unscaledTime = false;
    /// When set, particles start on this skin rather than in the shape.
    Ref<SkinnedMeshRenderer> skinnedMesh;

    /// Starts emitting, unless it is doing so. "Children" are the systems on all active objects below.
    void Play(bool withChildren = true);
    /// Ends emission; the particles live out.
    void Stop(bool withChildren = true);
    /// Removes the particles.
    void Clear(bool withChildren = true);

    bool IsEmitting() const { return _simulation.IsEmitting(); }
    /// While it emits or has particles.
    bool IsPlaying() const { return IsEmitting() || ParticleCount() > 0; }
    int ParticleCount() const { return static_cast<int>(Particles().size()); }

    /// In the emitter's own space when `IsLocal`, else in the world.
    std::span<const Particle> Particles() const { return _simulation.Particles(); }
    bool IsLocal() const { return followEmitter || _isInMenu; }
    bool IsInMenu() const { return _isInMenu; }

    /// The mean of the object's scales in the world.
    float UniformScale() const;

    /// Moves on by `deltaTime` seconds. The engine does this every frame.
    void Simulate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Start();
    ParticleSimulation::Placement CurrentPlacement() const;

    ParticleSimulation _simulation;
    bool _isInMenu = false;
};

}  // namespace Varkel
