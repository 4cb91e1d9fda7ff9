#pragma once

#include <vector>

#include "core/effects/a_reusable_item.h"

namespace Varkel {

class ParticleSystem;

/// Particle systems as one effect. Stopping it ends their emission and lets the particles live out.
class ParticleEffect : public AReusableItem {
    VARKEL_TYPE(ParticleEffect, AReusableItem);

    /// Every system of the effect; those below them are not included unless listed.
    std::vector<Ref<ParticleSystem>> effects;

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

protected:
    void OnPlay() override;
};

}  // namespace Varkel
