#include "visuals/scene/weapon_prefabs.h"

// The enemies' weapons belong to the characters, above this folder.
#include "characters/weapons/base_weapon.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(WeaponPrefabs, weapons);

BaseWeapon* WeaponPrefabs::Item(int index) const {
    return weapons.at(static_cast<size_t>(index)).Get();
}

}  // namespace Varkel
