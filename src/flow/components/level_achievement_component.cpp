/*
 * Raises the player's reachable total at the start, then turns logic inputs into a new count.
 */
#include "flow/components/level_achievement_component.h"

#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(LevelAchievementComponent, maxPotentialValue);

void LevelAchievementComponent::Data::Start(const InitArgs&) {
    BaseLevelPlayer& player = BaseLevelPlayer::From(Player());
    player.SetTotalChallenge(player.TotalChallenge() + maxPotentialValue);
}

Value LevelAchievementComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    BaseLevelPlayer& player = BaseLevelPlayer::From(Player());
    // Adding 2.7 adds 2 and setting -1.5 sets -1. The sum below is made in double, so it cannot
    // overflow before ToInt.
    const double amount = index == kAdd || index == kSet ? std::trunc(input.AsFloat()) : 1;
    player.SetLevelChallenge(ToInt(index == kSet ? amount : player.LevelChallenge() + amount));
    return {};
}

}  // namespace Varkel
