/*
 * Recolours one character in the configured impostor colours and lets other code find out which
 * one it is. Start registers the component with the level player. A step later LateStart asks the
 * logic link for the character, paints it and then informs those who subscribed meanwhile.
 */
#include "characters/components/cpi_character_morpher_component.h"

#include "characters/character/holdable_character.h"
#include "characters/components/character_values.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(CPICharacterMorpherComponent, _connections, impostorColor, impostorColorAccent, emissionColor,
                 emissionAccentColor);

CPICharacterMorpherComponent::Data* CPICharacterMorpherComponent::GetForPlayer(const LevelPlayer& player) {
    return player.TryGetExtra<Data>(kExtraKey);
}

void CPICharacterMorpherComponent::Data::Start(const InitArgs&) {
    Player().SetExtra(kExtraKey, this);
    OnNextStep([this] { LateStart(); });
}

void CPICharacterMorpherComponent::Data::LateStart() {
    _character = CharacterOfObject(Fire(kGetCharacter));
    _character->SetBodyColor(impostorColor, impostorColorAccent, emissionColor, emissionAccentColor);
    _listeners(*_character);
}

HoldableCharacter* CPICharacterMorpherComponent::Data::Character() const {
    return _character.Get();
}

// A listener that comes while the character is known runs inside this call and is not stored; an
// earlier one waits for LateStart.
void CPICharacterMorpherComponent::Data::Subscribe(std::function<void(HoldableCharacter&)> listener) {
    if (_character) return listener(*_character);
    _listeners.Add(std::move(listener));
}

}  // namespace Varkel::Kolvark
