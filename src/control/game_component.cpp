#include "control/game_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(GameComponent, runAwayRemoteSpeedModule);
VARKEL_FIELDS(GameComponent::Data::LevelRunAwayRemoteSpeed, remoteLevelSpeedKey);

GameComponent::Data* GameComponent::GetForPlayer(const LevelPlayer& player) {
    return player.TryGetExtra<Data>(kKey);
}

}  // namespace Varkel::Kolvark
