/*
 * Spawns an effect at the first contact point, frees the character from its carrier and kills it;
 * bodies that belong to no character are ignored.
 */
#include "characters/hazards/kill_character_on_collision.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/collision.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(KillCharacterOnCollision, onHitEffects);

void KillCharacterOnCollision::OnCollisionEnter(const Collision& collision) {
    HoldableCharacter* character = HoldableCharacter::TryGetPiece(collision.body);
    if (!character) return;
    onHitEffects.SpawnItem(collision.contacts.front().point);
    // Comes before Die, so that no carrier keeps hold of a deactivated character.
    character->ReleaseFromCarrier();
    character->Die(/*deactivate=*/true);
}

}  // namespace Varkel::Kolvark
