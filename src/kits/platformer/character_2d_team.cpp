/*
 * When the level starts the component, resets the character on the same object onto the configured
 * team, or does nothing if the character, player or level is missing.
 */
#include "kits/platformer/character_2d_team.h"

#include "core/loading/game_setup.h"
#include "kits/platformer/character_2d.h"
#include "level/runtime/level.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Character2DTeam, team);

void Character2DTeam::Start(const BaseComponent::InitArgs& args) {
    Character2D* character = GetComponent<Character2D>();
    if (!character || !args.player || !args.player->level) return;
    character->Reset(args.player->level->GetGameSetup(), team);
}

}  // namespace Varkel
