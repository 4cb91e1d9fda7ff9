/*
 * Changes the facial expression of the character whose body a logic signal brings, taking the
 * state from that character's own face module. A signal without a character, or with an index
 * outside the table, changes nothing.
 */
#include "characters/components/face_reaction_component.h"

#include "characters/character/holdable_character.h"
#include "characters/components/character_values.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(FaceReactionComponent, connections);

Value FaceReactionComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    HoldableCharacter* character = CharacterOfBody(input);
    if (!character) return {};
    const CharacterFaceModule& face = character->faceAnimationModule;
    // Same order as the `Input` enum: index 1, kScared, gives scarredAnim, and index 9, kSob,
    // gives cry1.
    const std::array states{face.idleAnim,  face.scarredAnim, face.sufferingAnim, face.hapyyAnim,
                            face.angryAnim, face.stableAnim,  face.agrresiveAnim, face.deadAnim,
                            face.laugh1,    face.cry1,        face.cry2,          face.sneaky};
    if (index >= 0 && index < std::ssize(states)) character->PlayFace(states[index]);
    return {};
}

}  // namespace Varkel::Kolvark
