/*
 * Until the scene starts, offers carried characters to the subclass in each step and then asks it
 * whether to begin.
 */
#include "fatalities/multi_character_fatality.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MultiCharacterFatality);

void MultiCharacterFatality::FUpdate() {
    if (Started()) {
        StepScene();
        return;
    }
    if (!Helper().IsActive()) CollectCharacters();
    if (StartCondition()) BeginScene();
}

void MultiCharacterFatality::CollectCharacters() {
    for (HoldableCharacter& character : Detector()) {
        // An accepted character stays in the list, so it is not offered again until the list is
        // cleared.
        if (!character.Carrier() || std::ranges::count(_processedCharacters, Ref(character)) > 0) continue;
        SetCharacter(character);
        if (ProcessCharacter(character)) _processedCharacters.push_back(character);
    }
}

}  // namespace Varkel::Kolvark
