#pragma once

#include "hand/weapons/base_weapon_manager.h"
#include "hand/weapons/weapon_manager.h"

namespace Varkel::Kolvark {

class BaseCarryWeapon;
class Holdable;
class WeaponManager;

/// Puts weapons on the free hand. When the hand grabs a character, or already holds one, the same item is used on it
/// as a power-up instead.
class CarriedWeaponManager : public BaseWeaponManager {
    VARKEL_TYPE(CarriedWeaponManager, BaseWeaponManager);

    /// Draws the eye to the menu, once, when the hand's health has run low.
    class WarningManager {
        VARKEL_RECORD(WarningManager);

        /// From 0 to 1.
        float leftHealthPercentageForWarning = 0;

        void OnDamaged(const CarriedWeaponManager& manager);

    private:
        bool _warningGiven = false;
    };

    /// Starts the power-ups. Optional.
    Ref<WeaponManager> weaponManager;
    WarningManager warningManager;
    /// Which content of an item is its carried weapon.
    int contentIndex = kCarriedContent;

    /// Whether the weapon that it handed out last still exists.
    bool Carrying() const;
    bool CanUsePowerup() const;
    bool AcceptsSelection() const override;
    void WeaponSelected(ItemSet& set, int id) override;

    /// The hand's grab filter: with a weapon it takes only characters.
    bool ShouldHold(Holdable& holdable) const;

private:
    void OnHandStarted() override;
    void OnHoldStateChanged() override;
    bool OffersWeapons() const override;
    void UseAsPowerUp();

    Ref<BaseCarryWeapon> _currentWeapon;
    /// The last selection.
    Ref<ItemSet> _set;
    int _id = 0;
    bool _gameStarted = false;
    bool _gameEnded = false;
};

}  // namespace Varkel::Kolvark
