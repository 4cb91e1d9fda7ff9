#pragma once

#include "core/effects/reusable_reference.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// A surface on which a character vanishes.
class KillCharacterOnCollision : public Behaviour {
    VARKEL_TYPE(KillCharacterOnCollision, Behaviour);

    ReusableReference onHitEffects;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Varkel::Kolvark
