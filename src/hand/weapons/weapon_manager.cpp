/*
 * Turns a template or an item of a set into a live power-up and hands control to it. Using one
 * requires a held character and no active station, while presenting one has no such condition.
 * Both go through CreatePowerUp.
 */
#include "hand/weapons/weapon_manager.h"

#include "flow/items/item_set.h"
#include "hand/hand_character.h"
#include "hand/weapons/power_ups/weapon_power_up.h"
#include "minigame/mini_game_helper.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(WeaponManager, showOffMiniGame);

const SceneObject& WeaponManager::GetWeaponReferance(const ItemSet& set, int id) {
    return *Ref(set.items[id].TryGetContent<SceneObject>(kPowerUpContent));
}

void WeaponManager::UseWeapon(const SceneObject& powerUp) {
    if (CanUsePowerup()) CreatePowerUp(powerUp).UsePowerUp(*this);
}

void WeaponManager::ShowWeapon(const ItemSet& set, int id) {
    CreatePowerUp(GetWeaponReferance(set, id)).ShowWeapon(*this);
}

BaseLevelPlayer& WeaponManager::Player() const {
    return handCharacter->Player();
}

const std::string& WeaponManager::Name() const {
    return kNoName;
}

IWeaponPowerUp& WeaponManager::CreatePowerUp(const SceneObject& powerUp) const {
    // The template is checked before it is copied, so a wrong one throws without leaving a copy in
    // the scene.
    if (!powerUp.GetComponent<IWeaponPowerUp>()) throw InvalidCastError(powerUp.Name() + " is not a power-up.");
    return *CreateWeapon(powerUp).GetComponent<IWeaponPowerUp>();
}

}  // namespace Varkel::Kolvark
