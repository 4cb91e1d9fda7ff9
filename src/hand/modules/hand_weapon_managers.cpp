/*
 * Picks the level's weapon manager from a remote number, then switches between it and the
 * runner's. In a bonus level, or without game data, none is picked, and runner mode then switches
 * the runner's manager alone.
 */
#include "hand/modules/hand_weapon_managers.h"

#include "control/game_component.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/weapons/carried_weapon_manager.h"
#include "hand/weapons/weapon_manager.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HandWeaponManagers, remote_weaponCarryMode, weaponManager, carriedWeaponManager, runnerWeaponManager);

void HandWeaponManagers::Init(const HandCharacter& hand) {
    const GameComponent::Data* game = GameComponent::GetForPlayer(hand.Player());
    if (!game || game->levelType == GameComponent::LevelType::Bonus) return;

    if (Grindle::GetRemoteInt(remote_weaponCarryMode, 1) > 0) {
        _normalWeaponManager = carriedWeaponManager.Get();
    } else {
        _normalWeaponManager = weaponManager.Get();
    }
    // Runner mode may have been switched on before `Init`, in which case the chosen manager has to
    // start disabled.
    if (_normalWeaponManager) _normalWeaponManager->SetEnabled(!_runnerMode);
}

void HandWeaponManagers::SetRunnerModeEnabled(bool enabled) {
    if (std::exchange(_runnerMode, enabled) == enabled) return;
    if (_normalWeaponManager) _normalWeaponManager->SetEnabled(!enabled);
    if (runnerWeaponManager) runnerWeaponManager->SetEnabled(enabled);
}

}  // namespace Varkel::Kolvark
