/*
 * Turns an input into a win or a loss on the player and fires the matching output with the same
 * input value.
 */
#include "flow/components/level_manager_component.h"

#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

constexpr float kMenuDelay = 0.5f;

}  // namespace

VARKEL_COMPONENT(LevelManagerComponent, _connections);

Value LevelManagerComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    const bool won = index != kLose;
    // A finish the player refuses fires nothing.
    if (!BaseLevelPlayer::From(Player()).FinishGame(won, kMenuDelay)) return {};
    return Fire(won ? kWon : kLost, input);
}

}  // namespace Varkel
