#include "hand/weapons/carried_weapon_manager.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CarriedWeaponManager);

}  // namespace Varkel::Kolvark
