#pragma once

namespace Varkel::Kolvark {

class WeaponManager;

/// What a weapon manager looks for on a fresh copy of a power-up's template.
class IWeaponPowerUp {
public:
    virtual ~IWeaponPowerUp() = default;

    /// Starts on the character that the manager's hand holds. No station may be at work.
    virtual void UsePowerUp(WeaponManager& manager) = 0;
    /// Only presents the weapon, and then goes.
    virtual void ShowWeapon(WeaponManager& manager) = 0;
};

}  // namespace Varkel::Kolvark
