#pragma once

#include <optional>

#include "characters/character/holdable_character.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "level/runtime/base_component.h"
#include "level/runtime/component_definition.h"
#include "level/runtime/logic_connections.h"
#include "platform/base/event.h"

namespace Varkel::Kolvark {

class CarriedWeaponManager;
class HandCharacter;
class Holdable;
class MoneyGunPowerUp;
class MoneyGunWeapon;

/// A showcase level piece: the hand starts with the staged money gun, may grab only the one linked character, and
/// that grab turns the gun into the money gun's power-up on it.
class MoneyGunCPIComponent : public ComponentKind<MoneyGunCPIComponent> {
    VARKEL_TYPE(MoneyGunCPIComponent, ComponentDefinition);

public:
    enum Output { kHand, kCharacter };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Seconds from the start to the weapon.
        static constexpr float kStartDelay = 0.5f;

        Ref<MoneyGunWeapon> bonusWeaponPrefabReference;
        Ref<MoneyGunPowerUp> weaponReference;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &connections; }

        void WeaponSelected(const BaseCarryWeapon& reference);
        BaseCarryWeapon& InstantiateWeapon(const BaseCarryWeapon& reference);
        void UseSpecialWeaponOnCharacter();
        bool ShouldHold(Holdable& holdable);

        /// The carried weapon until the grab.
        BaseCarryWeapon* CarriedWeapon() const { return _moneyGunCarryWeapon.Get(); }
        HoldableCharacter* GrabbableCharacter() const { return _holdableCharacter.Get(); }

    private:
        void LateStart();
        void HoldStateChangedSpecialWeapon(Holdable& holdable, bool held);
        CarriedWeaponManager* CarriedManager() const;
        void CloseMenu() const;

        LogicConnections connections;
        Ref<BaseCarryWeapon> _moneyGunCarryWeapon;
        Ref<HandCharacter> _handCharacter;
        Ref<HoldableCharacter> _holdableCharacter;
        std::optional<EventToken> _listener;
    };
};

}  // namespace Varkel::Kolvark
