#pragma once

namespace Varkel {
class BaseLevelPlayer;
}

namespace Varkel::Kolvark {

class HandCharacter;

/// What the game tells the mobile analytics service.
struct MobileAnalyticsHelper {
    /// After a won level, with the skin that the hand wore. Some level numbers are also reported as milestones.
    static void FireLevelUpEvent(int levelIndex, const HandCharacter& hand, const BaseLevelPlayer& player);
    static void FireWatchedRewardedEvent();
};

}  // namespace Varkel::Kolvark
