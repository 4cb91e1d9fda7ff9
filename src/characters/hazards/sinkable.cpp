/*
 * Listens for both trigger and collision contact, finds the character behind the body that was
 * touched, and hands the contact point to `Attached`, which a subclass can override.
 */
#include "characters/hazards/sinkable.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Sinkable);
VARKEL_FIELDS(MoneySinkablePiece);

void Sinkable::Attached(HoldableCharacter&, Rigidbody& body, Vector3 contactPoint) {
    // The position is set before the parent, so the object is already at the contact point when it
    // starts to follow the body.
    GetTransform().SetPosition(contactPoint);
    GetTransform().SetParent(&body.GetTransform());
}

void Sinkable::OnTriggerEnter(Collider& other) {
    HoldableCharacter* character = HoldableCharacter::TryGetCharacter(other.AttachedBody());
    if (character && !other.IsTrigger())
        Attached(*character, *other.AttachedBody(), other.ClosestPoint(GetTransform().Position()));
}

void Sinkable::OnCollisionEnter(const Collision& collision) {
    if (HoldableCharacter* character = HoldableCharacter::TryGetCharacter(collision.body)) {
        Attached(*character, *collision.body, collision.contacts.front().point);
    }
}

}  // namespace Varkel::Kolvark
