#pragma once

#include "core/effects/particle_effect.h"

namespace Varkel::Kolvark {

/// Tells the player what to do: an effect that shows a sign for as long as it plays, beside any particles it has.
class StationHint : public ParticleEffect {
    VARKEL_TYPE(StationHint, ParticleEffect);

    Ref<SceneObject> sign;

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override { return sign->ActiveSelf() || ParticleEffect::IsActive(); }

private:
    void OnPlay() override;
};

}  // namespace Varkel::Kolvark
