/*
 * Makes the character that a logic signal brings idle in a state from its own animation module,
 * chosen by the number of the input. Without a character or a matching entry nothing happens.
 */
#include "characters/components/victim_animation_component.h"

#include "characters/character/holdable_character.h"
#include "characters/components/character_values.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(VictimAnimationComponent, connections);

Value VictimAnimationComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    HoldableCharacter* character = CharacterOfBody(input);
    if (!character) return {};
    const BodyAnimationModule& body = character->animationModule;
    // The order is that of the `Input` enum: index 3, kFlee, gives victimKacma, and index 6,
    // kWalk, gives victimWalk.
    const std::array states{body.victimTeslimOlmaAnim, body.victimAlkislama, body.victimBagirma, body.victimKacma,
                            body.victimDead1,          body.victimDead2,     body.victimWalk};
    if (index >= 0 && index < std::ssize(states)) character->PlayAsIdle(states[index]);
    return {};
}

}  // namespace Varkel::Kolvark
