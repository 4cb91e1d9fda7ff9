/*
 * Keeps the player's chest keys in the saved progress and works out which levels hold one. Init
 * registers the object with the game context, where Get finds it, and lays remote settings over
 * the configured ones. The questions about the last opened level turn its number into an index and
 * end in DoesLevelWithIndexHaveKey.
 */
#include "meta/chests/chest_progress.h"

#include <algorithm>

#include "control/context/kolvark_game_context.h"
#include "control/level_period.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "flow/progress/a_game_progress.h"
#include "meta/store.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ChestProgress, save_lastKeyTakenLevel, startLevelIndex, keySpawnPeriod, remote_startLevel,
              remote_keySpawnPeriod, keyItemSet, keyItemId, maxKeyCount, menuMode, remote_menuMode);

ChestProgress* ChestProgress::Get(const AGameContext& context) {
    const auto* game = dynamic_cast<const KolvarkGameContext*>(&context);
    return game ? game->chestProgress.Get() : nullptr;
}

void ChestProgress::Init(AGameContext& context) {
    _context = context;
    GameContextOf(context).chestProgress = this;
    if (!remote_startLevel.empty()) startLevelIndex = GetRemoteLevelIndex(remote_startLevel, startLevelIndex);
    if (!remote_keySpawnPeriod.empty()) keySpawnPeriod = Grindle::GetRemoteFloat(remote_keySpawnPeriod, keySpawnPeriod);
    if (!remote_menuMode.empty()) menuMode = static_cast<ChestMenuMode>(Grindle::GetRemoteInt(remote_menuMode, 0));
}

int ChestProgress::KeyCount() const {
    return Context().GameProgressValue().GetQuantityItemSet(*keyItemSet)[keyItemId];
}

void ChestProgress::SetKeyCount(int count) {
    // Capped before the comparison: with 3 of 3 keys held, a request for 4 becomes 3, equals the
    // present count and saves nothing.
    count = std::min(count, maxKeyCount);
    if (count == KeyCount()) return;
    Context().GameProgressValue().GetQuantityItemSet(*keyItemSet).Set(keyItemId, count);
    Context().SaveProgress();
}

int ChestProgress::LastKeyTakenLevel() const {
    return Context().GameProgressValue().GetInt(save_lastKeyTakenLevel);
}

void ChestProgress::SetLastKeyTakenLevel(int level) {
    StoreInt(Context(), save_lastKeyTakenLevel, level);
}

bool ChestProgress::IsFirstChestKeyShowed(int levelIndex) const {
    return menuMode != ChestMenuMode::Disabled && levelIndex >= startLevelIndex;
}

// Finds the key nearest to the level and checks whether its rounded place is this very level. With
// a period of 1.5 the keys fall at offsets 0, 1, 3, 4 and 6 from the start level. Offset 2 is
// nearest to key 1, which sits at offset 1, so it has none.
bool ChestProgress::DoesLevelWithIndexHaveKey(int index) const {
    if (!IsFirstChestKeyShowed(index) || keySpawnPeriod <= 0) return false;
    constexpr float kHalvesRoundDown = 0.001f;
    const int offset = index - startLevelIndex;
    const auto nearestKey = static_cast<float>(RoundToInt(static_cast<float>(offset) / keySpawnPeriod));
    // The small shift makes halves round down; without it key 1, at 1.5, would land on offset 2.
    return RoundToInt(keySpawnPeriod * nearestKey - kHalvesRoundDown) == offset;
}

bool ChestProgress::DoesLastOpenedLevelHaveKey(const AGameContext& context) const {
    const std::optional<int> number = context.LastOpenedLevelNumber();
    // Level numbers count from 1 and indices from 0. With no level opened yet the answer is false.
    return number && DoesLevelWithIndexHaveKey(*number - 1);
}

bool ChestProgress::DoesLevelHaveKey(const BaseLevelPlayer& player) const {
    return player.Context() && DoesLastOpenedLevelHaveKey(*player.Context());
}

bool ChestProgress::DoesCurrentLevelHaveKey(const AGameContext& context) {
    const ChestProgress* chests = Get(context);
    return chests && chests->DoesLastOpenedLevelHaveKey(context);
}

}  // namespace Varkel::Kolvark
