#pragma once

#include <string>

#include "platform/base/object.h"

namespace Varkel::Kolvark {

class BaseWeaponManager;
class CarriedWeaponManager;
class HandCharacter;
class WeaponManager;

/// Enables the one weapon manager that the level uses.
class HandWeaponManagers {
    VARKEL_RECORD(HandWeaponManagers);

    /// Key of the remote number that chooses: above 0 (the default) carried weapons, else power-ups.
    std::string remote_weaponCarryMode;
    Ref<WeaponManager> weaponManager;
    Ref<CarriedWeaponManager> carriedWeaponManager;
    Ref<CarriedWeaponManager> runnerWeaponManager;

    /// A bonus level has no weapons.
    void Init(const HandCharacter& hand);

    /// While enabled, the runner's manager stands in for the level's.
    bool RunnerModeEnabled() const { return _runnerMode; }
    void SetRunnerModeEnabled(bool enabled);

private:
    Ref<BaseWeaponManager> _normalWeaponManager;
    bool _runnerMode = false;
};

}  // namespace Varkel::Kolvark
