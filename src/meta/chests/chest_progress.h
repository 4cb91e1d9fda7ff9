#pragma once

#include <string>

#include "flow/context/a_game_context.h"

namespace Varkel {
class BaseLevelPlayer;
class ItemSet;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// How the chest room hides its best prize. Known as `ChestMenu::Mode`.
enum class ChestMenuMode {
    Disabled,             ///< No keys and no chests.
    PrizeProbability,     ///< It comes at a turn drawn in advance, whichever chest is tapped.
    ChestContentDisplay,  ///< After the first round the closed chests show their contents for a moment.
};

/// The player's chest keys, and which levels hold one.
class ChestProgress : public Behaviour, public IGameContextExtension {
    VARKEL_TYPE(ChestProgress, Behaviour);

    std::string save_lastKeyTakenLevel = "lastKeyTakenLevel";
    /// The first level with a key, from 0.
    int startLevelIndex = 0;
    /// Levels for each key; 0 or less for no keys.
    float keySpawnPeriod = 1.5f;
    /// Empty keys are not read. The remote start level counts from 1.
    std::string remote_startLevel;
    std::string remote_keySpawnPeriod;
    /// The keys are the quantity of this item of a stackable set.
    Ref<ItemSet> keyItemSet;
    int keyItemId = 0;
    int maxKeyCount = 3;
    ChestMenuMode menuMode = ChestMenuMode::PrizeProbability;
    /// Without a remote value under this key the mode is `Disabled`.
    std::string remote_menuMode = "chest_menu_mode";

    /// Null when the context has none.
    static ChestProgress* Get(const AGameContext& context);
    static bool DoesCurrentLevelHaveKey(const AGameContext& context);

    void Init(AGameContext& context) override;
    AGameContext& Context() const { return *_context; }

    int KeyCount() const;
    /// No more than `maxKeyCount` are kept.
    void SetKeyCount(int count);
    int LastKeyTakenLevel() const;
    void SetLastKeyTakenLevel(int level);

    bool DoesLevelWithIndexHaveKey(int index) const;
    bool DoesLevelHaveKey(const BaseLevelPlayer& player) const;
    /// Whether keys are part of the game by that level.
    bool IsFirstChestKeyShowed(int levelIndex) const;

private:
    bool DoesLastOpenedLevelHaveKey(const AGameContext& context) const;

    Ref<AGameContext> _context;
};

}  // namespace Varkel::Kolvark
