#pragma once

#include "characters/character/body_references.h"

namespace Varkel {
class Transform;
}

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Poses a limp character by pulling its head and limbs toward five markers.
class CharacterPositioner {
    VARKEL_RECORD(CharacterPositioner);

    /// Speed for each unit of distance from the marker.
    float speed = 5;
    Ref<Transform> headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos;

    /// Stuns the character for good.
    void Init(HoldableCharacter& character);
    /// The station calls this for as long as it wants the pose held.
    void Update() const;
    void MoveToPoint(Rigidbody& body, const Transform& marker) const;
    /// Freezes the pose as it is.
    static void SetKinematic(HoldableCharacter& character);

private:
    CharacterBodyReferences _bodyReferences;
};

}  // namespace Varkel::Kolvark
