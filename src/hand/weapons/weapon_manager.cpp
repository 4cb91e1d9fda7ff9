#include "hand/weapons/weapon_manager.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(WeaponManager);

}  // namespace Varkel::Kolvark
