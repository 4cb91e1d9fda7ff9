#pragma once

#include "hand/weapons/base_weapon_manager.h"

namespace Varkel::Kolvark {

class WeaponManager : public BaseWeaponManager {
    VARKEL_TYPE(WeaponManager, BaseWeaponManager);
};

}  // namespace Varkel::Kolvark
