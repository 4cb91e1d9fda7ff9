#pragma once

#include <string>

#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

/// Controls the level that it is in: its start, the player's input, and winning and losing.
class GameComponent : public ComponentKind<GameComponent> {
    VARKEL_TYPE(GameComponent, ComponentDefinition);

    static constexpr std::string_view kKey = "zk_gc";

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        /// How fast enemies flee in this level, from a remote table.
        class LevelRunAwayRemoteSpeed {
            VARKEL_RECORD(LevelRunAwayRemoteSpeed);

            /// Empty for no table.
            std::string remoteLevelSpeedKey;

            bool ExistRemoteValue() const { return _currentLevelSpeed != 0; }
            float levelSpeed() const { return _currentLevelSpeed; }

        private:
            float _currentLevelSpeed = 0;
        };

        LevelRunAwayRemoteSpeed runAwayRemoteSpeedModule;

        /// The highest index of a level that the player has opened.
        int MaxReachedLevel() const { return _maxReachedLevel; }
        /// Whether the hand has health and a hold timer in this level.
        bool HandStatusEnabled() const;
        /// What holding a character for too long costs the hand; false and 0 without a hand.
        bool TryGetCharacterReleaseDamage(float& damage) const;

    private:
        int _maxReachedLevel = 0;
    };

    /// Null in a level without one.
    static Data* GetForPlayer(const LevelPlayer& player);
};

}  // namespace Varkel::Kolvark
