#include "hand/weapons/carried/base_carry_weapon.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BaseCarryWeapon);

}  // namespace Varkel::Kolvark
