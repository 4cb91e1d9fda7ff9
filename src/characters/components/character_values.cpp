/*
 * Reads a character out of a logic value: a body counts only as a living character's hold piece,
 * an object by the HoldableCharacter beside it, dead or alive.
 */
#include "characters/components/character_values.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/rigidbody.h"

namespace Varkel::Kolvark {

HoldableCharacter* CharacterOfBody(const Value& value) {
    return HoldableCharacter::TryGetPiece(value.TryObject<Rigidbody>());
}

HoldableCharacter* CharacterOfObject(const Value& value) {
    const auto* component = value.TryObject<Component>();
    return component ? component->GetComponent<HoldableCharacter>() : nullptr;
}

}  // namespace Varkel::Kolvark
