#include "hand/weapons/base_weapon_manager.h"

#include "flow/items/item_set.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BaseWeaponManager, handCharacter, weaponSet);

void BaseWeaponManager::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) EnabledStateChanged();
}

}  // namespace Varkel::Kolvark
