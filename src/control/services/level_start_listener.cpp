/*
 * Chains three subscriptions: the flow controller once it is available, each player it creates,
 * and that player's game start.
 */
#include "control/services/level_start_listener.h"

#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(LevelStartListener);

void LevelStartListener::ListenTo(AGameContext& context) {
    const auto onGameStart = [this, &context](LevelPlayer&) {
        // The number is read when the game starts, not when the player is created; a level without
        // a number is skipped.
        if (const std::optional<int> number = context.LastOpenedLevelNumber()) OnLevelStart(*number);
    };
    context.GetMenuManagerSafe([this, onGameStart](MenuManager& flow) {
        flow.onPlayerCreated.Add(this, [this, onGameStart](MenuManager&, LevelPlayer& player) {
            player.OnGameStart.Add(this, onGameStart);
        });
    });
}

}  // namespace Varkel::Kolvark
