#pragma once

#include <map>
#include <vector>

#include "platform/base/event.h"

namespace Varkel {
class LevelPlayer;
}

namespace Varkel::Kolvark {

class HoldableCharacter;

/// The living characters of one level, by team.
class CharacterData {
public:
    static constexpr std::string_view kKey = "hc_data";

    Event<HoldableCharacter&> OnCharacterDie;
    /// Follows `OnCharacterDie` when that was the team's last member.
    Event<int> OnTeamDie;

    /// Made on first use.
    static CharacterData& GetForPlayer(LevelPlayer& player);

    void Register(HoldableCharacter& character);
    /// Throws `InvalidOperationError` unless the character is listed under its team.
    void CharacterDied(HoldableCharacter& character);

    int GetCurrentCount(int team) const;
    /// The live list, null for a team never seen. A death changes it, so copy it before killing anybody.
    const std::vector<Ref<HoldableCharacter>>* GetCharacters(int team) const;

private:
    std::map<int, std::vector<Ref<HoldableCharacter>>> _characters;
};

}  // namespace Varkel::Kolvark
