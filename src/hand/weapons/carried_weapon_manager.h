#pragma once

#include "hand/weapons/base_weapon_manager.h"

namespace Varkel::Kolvark {

class CarriedWeaponManager : public BaseWeaponManager {
    VARKEL_TYPE(CarriedWeaponManager, BaseWeaponManager);
};

}  // namespace Varkel::Kolvark
