#pragma once

#include "hand/weapons/carried/money_stacking_weapon.h"

namespace Varkel::Kolvark {

/// The money gun of the course. The hand flies through bank notes and piles them up, and through a gun, which it then
/// holds in place of the pile; from then on it grabs what the gun touches, and the grabbed character gets the money
/// gun's power-up.
class MoneyGunCarryWeapon : public MoneyStackingWeapon {
    VARKEL_TYPE(MoneyGunCarryWeapon, MoneyStackingWeapon);

public:
    static constexpr std::string_view collectable_money_gun_tag = "CollectableMoneyGun";

    /// Where the gun object was picked up, and at the weapon when the gun is shown.
    ReusableReference onGunCollected;
    ReusableReference onGunStacked;

    MoneyGunCarryWeapon() : MoneyStackingWeapon("MoneyGun") {}

    void Init(HandCharacter& hand) override;
    void HandleCollision(BodyCollider& sender, const Collision& collision) override;

private:
    void TryCollectCollidedObject(SceneObject& object) override;
    void TryTakeGun(SceneObject& object);
};

}  // namespace Varkel::Kolvark
