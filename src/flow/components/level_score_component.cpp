/*
 * Adds its share to the reachable score at the start, then lets logic inputs read or change the
 * player's score.
 */
#include "flow/components/level_score_component.h"

#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(LevelScoreComponent, potentialScoreCount);

void LevelScoreComponent::Data::Start(const InitArgs&) {
    BaseLevelPlayer& player = BaseLevelPlayer::From(Player());
    player.SetTotalScore(player.TotalScore() + potentialScoreCount);
}

Value LevelScoreComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    BaseLevelPlayer& player = BaseLevelPlayer::From(Player());
    switch (index) {
        // The only input that returns a value, and it leaves the score alone.
        case kGet: return player.Score();
        case kSet: player.SetScore(input.AsFloat()); break;
        // Fractions are kept here: adding 0.5 is not cut to 0.
        case kAdd: player.SetScore(player.Score() + input.AsFloat()); break;
        default: player.SetScore(player.Score() + 1);
    }
    return {};
}

}  // namespace Varkel
