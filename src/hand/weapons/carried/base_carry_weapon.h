#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class HandCharacter;

/// A weapon that the hand carries in place of a character.
class BaseCarryWeapon : public Behaviour {
    VARKEL_TYPE(BaseCarryWeapon, Behaviour);

    /// Becomes the hand's equipped weapon and starts to enter.
    virtual void Init(HandCharacter& hand) = 0;
    /// Frees the hand at once and leaves; then it is destroyed, or only disabled.
    virtual void Finish(bool destroyOnEnd) = 0;
};

}  // namespace Varkel::Kolvark
