/*
 * Plays the face animation and, when a vibration item is given, parents it to the puppet's target
 * root and then places it at the ragdoll's hips.
 */
#include "characters/hazards/wince.h"

#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "platform/ragdoll/puppet.h"

namespace Varkel::Kolvark {

void Wince(HoldableCharacter& character, AReusableItem* vibration) {
    character.PlayFace(character.faceAnimationModule.tearLimb);
    if (!vibration) return;
    vibration->GetTransform().SetParent(&character.ragdoll->puppet->TargetRoot());
    vibration->GetTransform().SetPosition(character.ragdoll->HipPosition());
}

}  // namespace Varkel::Kolvark
