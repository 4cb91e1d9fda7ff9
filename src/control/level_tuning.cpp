/*
 * Turns remote text into the one number that holds for a given level. Each Init fetches its text
 * through Grindle, splits it, picks the entry for the level and stores it for the getters, which
 * give 0 before that.
 */
#include "control/level_tuning.h"

#include <cmath>
#include <map>

#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

std::optional<float> TryParseFinite(std::string_view text) {
    const std::optional<float> number = TryParseFloat(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

/// Speeds by first level; empty for a faulty text.
std::map<int, float> ParseSpeedTable(std::string_view text) {
    std::map<int, float> table;
    for (const std::string& entry : Split(text, ';')) {
        std::vector<std::string> parts = Split(entry, '-');
        // An entry that does not split in two stands for level 0 at speed 0, as the fallback "0"
        // does. A second such entry repeats level 0 and so empties the table.
        if (parts.size() != 2) parts = {"0", "0"};
        const std::optional<int> level = TryParseInt(parts[0]);
        const std::optional<float> speed = TryParseFinite(parts[1]);
        if (!level || !speed || !table.emplace(*level, *speed).second) return {};
    }
    return table;
}

}  // namespace

VARKEL_FIELDS(LevelReward, remoteKey, defaultData);
VARKEL_FIELDS(LevelRunAwayRemoteSpeed, remoteLevelSpeedKey);

void LevelReward::Init(int levelIndex) {
    const std::string remote = Grindle::GetRemoteString(remoteKey, "");
    const std::vector<std::string> rewards = Split(remote.empty() ? defaultData : remote, ',');
    // With "10,20,30", index 5 is cut to 2 and gives 30. A negative index turns huge as size_t and
    // also takes the last entry.
    _currentLevelReward = TryParseFinite(rewards[std::min<size_t>(levelIndex, rewards.size() - 1)]).value_or(0);
}

void LevelRunAwayRemoteSpeed::Init(int level) {
    if (remoteLevelSpeedKey.empty()) return;
    const std::map<int, float> table = ParseSpeedTable(Grindle::GetRemoteString(remoteLevelSpeedKey, "0"));
    // For "0-0;5-1.5;12-2.2" and level 7 this finds 12, and the entry before it gives 1.5. An
    // empty table, or a level below the first entry, gives 0.
    const auto later = table.upper_bound(level);
    _currentLevelSpeed = later == table.begin() ? 0 : std::prev(later)->second;
}

}  // namespace Varkel::Kolvark
