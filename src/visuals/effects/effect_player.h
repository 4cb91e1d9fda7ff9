#pragma once

#include "core/effects/reusable_reference.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

/// Plays a pooled effect on its object from its first frame on, until it is stopped.
class EffectPlayer : public Behaviour {
    VARKEL_TYPE(EffectPlayer, Behaviour);

public:
    ReusableReference effect;

    void Play();
    void Stop();

private:
    void OnFirstFrame() override { Play(); }
    void OnDestroy() override { Stop(); }
};

}  // namespace Varkel
