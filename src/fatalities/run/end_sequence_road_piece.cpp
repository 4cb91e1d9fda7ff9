/*
 * A piece writes its multiplier on its label and throws sparks while a character's body scrapes
 * over it. The cool-down flag is kept in the owner, so all pieces with the same owner share one
 * cool-down. Contacts before `Inject` are ignored.
 */
#include "fatalities/run/end_sequence_road_piece.h"

#include "characters/character/holdable_character.h"
#include "platform/base/text.h"
#include "platform/physics3d/collision.h"
#include "platform/reflect/describe.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(EndSequenceRoadPiece, textMesh, multiplier, grindEffectOffset);

void EndSequenceRoadPiece::Inject(EndSequenceComponent::Data* owner) {
    if (!owner) throw ArgumentNullError("??");
    _owner = owner;
}

void EndSequenceRoadPiece::SetText(std::string text) {
    if (textMesh) textMesh->text = std::move(text);
}

void EndSequenceRoadPiece::OnCreate() {
    // Written once, at creation; a multiplier that changes later needs a call of `SetText` too.
    SetText(ToText(multiplier) + "x");
}

void EndSequenceRoadPiece::OnCollisionStay(const Collision& collision) {
    if (!_owner || !_owner->CanSpawnGrindEffect() || !HoldableCharacter::TryGetCharacter(collision.body)) return;
    // Cleared before the effect is spawned, so another piece touched in the same step stays
    // silent.
    _owner->SetCanSpawnGrindEffect(false);
    _owner->SpawnEffect(_owner->grindEffect, collision.contacts.front().point + grindEffectOffset);
}

}  // namespace Varkel::Kolvark
