/*
 * Steers five bodies by velocity instead of placing them, so joints and collisions still act on
 * the way to the pose.
 */
#include "characters/body/character_positioner.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CharacterPositioner, speed, headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos);

void CharacterPositioner::Init(HoldableCharacter& character) {
    _bodyReferences = character.bodyReferences;
    character.ragdoll->ApplyStun(kInfinity);
}

void CharacterPositioner::Update() const {
    MoveToPoint(_bodyReferences.Head(), *headPos);
    MoveToPoint(_bodyReferences.Leftarm(), *leftArmPos);
    MoveToPoint(_bodyReferences.RightArm(), *rightArmPos);
    MoveToPoint(_bodyReferences.LeftLeg(), *leftLegPos);
    MoveToPoint(_bodyReferences.RightLeg(), *rightLegPos);
}

void CharacterPositioner::MoveToPoint(Rigidbody& body, const Transform& marker) const {
    // Replaces the velocity on each call: at speed 5, a body 0.2 away moves at 1 and slows as it
    // nears the marker.
    body.SetVelocity(speed * (marker.Position() - body.Position()));
}

void CharacterPositioner::SetKinematic(HoldableCharacter& character) {
    // Kinematic bodies ignore forces, so physics no longer moves them out of the pose.
    for (Muscle& muscle : character.ragdoll->puppet->Muscles()) muscle.SetKinematic(true);
}

}  // namespace Varkel::Kolvark
