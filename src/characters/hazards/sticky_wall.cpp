/*
 * Pins each character piece that enters the trigger by storing its entry point in the wall's space
 * and steering the body back there on every physics step, while the characters caught have their
 * limbs held until the wall is destroyed.
 */
#include "characters/hazards/sticky_wall.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(StickyWall, pullForce, killCharacter);

void StickyWall::OnTriggerEnter(Collider& other) {
    auto* body = other.GetComponent<Rigidbody>();
    HoldableCharacter* character = HoldableCharacter::TryGetPiece(body);
    if (!character || other.IsTrigger()) return;

    if (killCharacter) {
        character->ReleaseFromCarrier();
        character->ragdoll->MakeItRagdoll();
        character->ragdoll->puppet->muscleSpring = RagdollCharacter::kStiffMuscleSpring;
        character->Die();
    } else {
        character->SwitchMode(HoldableCharacter::Mode::Busy);
    }
    // Several pieces of one character can enter, and this list keeps `HoldLimbs(true)` to one call
    // for each character.
    if (std::ranges::find(_holding, character) == _holding.end()) {
        _holding.emplace_back(character);
        character->HoldLimbs(true);
    }
    _bodies[body] = GetTransform().InverseTransformPoint(body->Position());
    body->SetVelocity(kZero);
    body->SetCollisionDetection(CollisionDetection::Continuous);
}

void StickyWall::OnPhysicsStep() {
    for (const auto& [body, point] : _bodies) {
        // The speed grows with the gap: with `pullForce` 20, a body 0.1 units off is sent back at
        // 2 units a second.
        if (body) body->SetVelocity((GetTransform().TransformPoint(point) - body->Position()) * pullForce);
    }
}

void StickyWall::OnDestroy() {
    for (const Ref<HoldableCharacter>& character : _holding) {
        if (character) character->HoldLimbs(false);
    }
}

}  // namespace Varkel::Kolvark
