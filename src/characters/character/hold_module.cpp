/*
 * Holds equipment in two ways. Hold only stores a body, which FixedUpdate then steers to the hand
 * through Glue until Release; AddHandEquipment and AddHeadEquipment parent a transform once, and
 * it follows from then on. Init must come before adding or stepping, as both need the character's
 * body references.
 */
#include "characters/character/hold_module.h"

#include "characters/character/holdable_character.h"
#include "core/geometry/physics_extensions.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

void Glue(Rigidbody& body, const Rigidbody& parent, Vector3 offset) {
    // The parent's scale is applied here by hand: an offset of 0.1 under a scale of 2 becomes 0.2.
    const Vector3 goal = parent.GetPose().TransformPoint(offset * parent.GetTransform().LocalScale());
    if (body.IsKinematic()) {
        body.MovePosition(goal);
        body.MoveRotation(parent.Rotation());
        return;
    }
    // Covers the whole gap in one step: 0.1 away with a step of 0.02 gives a speed of 5.
    body.SetVelocity((goal - body.Position()) / Time::PhysicsDelta());
    Vector3 spin;
    if (!PhysicsExtensions::TryCalculateRequiredAngularVelocity(body.Rotation(), parent.Rotation(),
                                                                Time::PhysicsDelta(), spin)) {
        // Without a usable spin the rotation is set outright, and the spin stopped so that the
        // body does not turn on past it.
        spin = kZero;
        body.SetRotation(parent.Rotation());
    }
    body.SetAngularVelocity(spin);
}

void Attach(Transform& equipment, Transform& parent, Vector3 offset) {
    equipment.SetParent(&parent);
    equipment.SetLocalPose({offset, kIdentity});
}

}  // namespace

VARKEL_FIELDS(CharacterHoldModule, _rightEquipmant, _leftEquipment, _headEquipment);

void CharacterHoldModule::Init(HoldableCharacter& character) {
    _chr = character;
}

void CharacterHoldModule::Hold(Rigidbody& body, bool right) {
    (right ? _rightEquipmant : _leftEquipment) = body;
}

void CharacterHoldModule::Release(bool right) {
    (right ? _rightEquipmant : _leftEquipment) = nullptr;
}

void CharacterHoldModule::AddHandEquipment(Transform& equipment, bool right) {
    const CharacterBodyReferences& body = _chr->bodyReferences;
    Attach(equipment, (right ? body.RightHand() : body.LeftHand()).GetTransform(),
           right ? body.RightHandHoldPos() : body.LeftHandHoldPos());
}

void CharacterHoldModule::AddHeadEquipment(Transform& equipment) {
    const CharacterBodyReferences& body = _chr->bodyReferences;
    // Hangs from the target of the head's muscle, whereas hand equipment hangs from the hand's own
    // body.
    Attach(equipment, _chr->ragdoll->puppet->FindMuscle(body.Head())->Target(), body.headEquipmentPos);
}

void CharacterHoldModule::FixedUpdate() {
    const CharacterBodyReferences& body = _chr->bodyReferences;
    if (_rightEquipmant) Glue(*_rightEquipmant, body.RightHand(), body.RightHandHoldPos());
    if (_leftEquipment) Glue(*_leftEquipment, body.LeftHand(), body.LeftHandHoldPos());
    if (_headEquipment) Glue(*_headEquipment, body.Head(), body.headEquipmentPos);
}

}  // namespace Varkel::Kolvark
