#pragma once

#include <string>

#include "platform/reflect/reflected.h"

namespace Varkel::Kolvark {

/// The coins for winning a level, from a list such as "10,20,30" whose last entry holds for all later levels.
class LevelReward {
    VARKEL_RECORD(LevelReward);

    std::string remoteKey;
    /// The list while the remote one is missing or empty.
    std::string defaultData;

    void Init(int levelIndex);
    /// 0 for an entry that is no number.
    float Reward() const { return _currentLevelReward; }

private:
    float _currentLevelReward = 0;
};

/// How fast enemies flee, from a remote table such as "0-0;5-1.5;12-2.2": each speed holds from its level on.
class LevelRunAwayRemoteSpeed {
    VARKEL_RECORD(LevelRunAwayRemoteSpeed);

    /// Empty for no table.
    std::string remoteLevelSpeedKey;

    /// A table with an unreadable number or a repeated level counts as none.
    void Init(int level);
    bool ExistRemoteValue() const { return _currentLevelSpeed != 0; }
    float levelSpeed() const { return _currentLevelSpeed; }

private:
    float _currentLevelSpeed = 0;
};

}  // namespace Varkel::Kolvark
