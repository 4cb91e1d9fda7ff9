#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// An obstacle that knocks over whoever bumps into it.
class CharacterRagdollMaker : public Behaviour {
    VARKEL_TYPE(CharacterRagdollMaker, Behaviour);

    float stunTime = 1;
    /// The character's muscles stay this soft afterwards.
    float muscleSpring = 50;

private:
    void OnCollisionEnter(const Collision& collision) override;

    /// Those it has just knocked over, who get a moment to stand up.
    std::vector<Ref<HoldableCharacter>> _holdableCharacters;
};

}  // namespace Varkel::Kolvark
