#pragma once

#include "platform/scene/behaviour.h"
#include "visuals/effects/splatter_particles.h"

namespace Varkel {

class Material;

/// Leaves splats round itself every `interval` seconds, stuck to `surface` when there is one.
class SplatterEmitter : public Behaviour {
    VARKEL_TYPE(SplatterEmitter, Behaviour);

public:
    SplatterParticles splatter;
    /// Of the mesh that shows the splats.
    Ref<Material> material;
    /// Seconds between splats; 0 leaves them to `Emit`.
    float interval = 0;
    /// How far from this object a splat may land.
    float spread = 0;
    Ref<Transform> surface;

    void Emit(Vector3 position) { splatter.Emit(position, surface.Get()); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<Transform> _splats;
    float _sinceLast = 0;
};

}  // namespace Varkel
