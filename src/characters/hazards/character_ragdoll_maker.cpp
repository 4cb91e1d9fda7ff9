/*
 * Stuns a character on contact and softens its muscles, then ignores it until it has had time to
 * get up.
 */
#include "characters/hazards/character_ragdoll_maker.h"

#include <algorithm>

#include "characters/character/holdable_character.h"
#include "platform/physics3d/collision.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kSecondsToStandUp = 0.5f;

}  // namespace

VARKEL_FIELDS(CharacterRagdollMaker, stunTime, muscleSpring);

void CharacterRagdollMaker::OnCollisionEnter(const Collision& collision) {
    const Ref character(HoldableCharacter::TryGetPiece(collision.body));
    // Several bodies of one ragdoll may hit in a row; with the default stunTime of 1, further hits
    // within 1.5 seconds do not prolong the stun.
    if (!character || std::ranges::count(_holdableCharacters, character) > 0) return;
    character->ragdoll->ApplyStun(stunTime);
    character->ragdoll->puppet->muscleSpring = muscleSpring;
    _holdableCharacters.push_back(character);
    Invoke("Forget", stunTime + kSecondsToStandUp, [this, character] { std::erase(_holdableCharacters, character); });
}

}  // namespace Varkel::Kolvark
