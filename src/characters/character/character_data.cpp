/*
 * Keeps each team's living characters in a list that Register fills and CharacterDied empties, and
 * tells listeners of a death and of a team's end. A character has to be registered before it dies,
 * under the same team.
 */
#include "characters/character/character_data.h"

#include "characters/character/holdable_character.h"
#include "level/runtime/level_player.h"

namespace Varkel::Kolvark {

CharacterData& CharacterData::GetForPlayer(LevelPlayer& player) {
    return player.GetOrCreateExtra<CharacterData>(kKey);
}

void CharacterData::Register(HoldableCharacter& character) {
    _characters[character.Team()].push_back(character);
}

void CharacterData::CharacterDied(HoldableCharacter& character) {
    const int team = character.Team();
    const auto members = _characters.find(team);
    if (members == _characters.end() || std::erase(members->second, &character) == 0) {
        throw InvalidOperationError("Varkel.Kolvark.HoldableCharacter register and die count mismathc.");
    }
    // A listener may kill the rest of the team, and that death is then the one to report it.
    const bool wasLast = members->second.empty();
    OnCharacterDie(character);
    // If a listener kills B, the last one left, on A's death, the inner call reports the team and
    // wasLast is false here. The second test covers a listener that registers a newcomer.
    if (wasLast && members->second.empty()) OnTeamDie(team);
}

int CharacterData::GetCurrentCount(int team) const {
    const auto* members = GetCharacters(team);
    return members ? static_cast<int>(members->size()) : 0;
}

const std::vector<Ref<HoldableCharacter>>* CharacterData::GetCharacters(int team) const {
    const auto members = _characters.find(team);
    return members == _characters.end() ? nullptr : &members->second;
}

}  // namespace Varkel::Kolvark
