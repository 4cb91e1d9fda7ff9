#pragma once

#include "core/effects/particle_effect.h"

namespace Varkel {
class CanvasGroup;
}

namespace Varkel::Kolvark {

class PowerUpMenu;

/// Tells the player what to do: an effect that shows a sign for as long as it plays, beside any particles it has.
/// The sign eases in once the weapons panel, which a station puts away as it takes over, has gone from beneath it.
class StationHint : public ParticleEffect {
    VARKEL_TYPE(StationHint, ParticleEffect);

    Ref<SceneObject> sign;
    /// Optional: the sign's, which fades it in.
    Ref<CanvasGroup> group;
    /// Of the fade in, unscaled.
    float fadeSeconds = 0.15f;

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override { return sign->ActiveSelf() || ParticleEffect::IsActive(); }

private:
    void OnPlay() override;
    void OnFrame() override;
    bool PanelsOnTheirWay() const;

    /// The weapons panels that were on the screen when the sign came up.
    std::vector<Ref<PowerUpMenu>> _panels;
    /// Unscaled seconds since the sign came up.
    float _shownFor = 0;
};

}  // namespace Varkel::Kolvark
