#include "hand/modules/hand_weapon_managers.h"

#include "hand/weapons/carried_weapon_manager.h"
#include "hand/weapons/weapon_manager.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HandWeaponManagers, remote_weaponCarryMode, weaponManager, carriedWeaponManager, runnerWeaponManager);

void HandWeaponManagers::Init(const HandCharacter& /*hand*/) {
    if (Grindle::GetRemoteInt(remote_weaponCarryMode, 1) > 0) {
        _normalWeaponManager = carriedWeaponManager.Get();
    } else {
        _normalWeaponManager = weaponManager.Get();
    }
    if (_normalWeaponManager) _normalWeaponManager->SetEnabled(!_runnerMode);
}

void HandWeaponManagers::SetRunnerModeEnabled(bool enabled) {
    if (std::exchange(_runnerMode, enabled) == enabled) return;
    if (_normalWeaponManager) _normalWeaponManager->SetEnabled(!enabled);
    if (runnerWeaponManager) runnerWeaponManager->SetEnabled(enabled);
}

}  // namespace Varkel::Kolvark
