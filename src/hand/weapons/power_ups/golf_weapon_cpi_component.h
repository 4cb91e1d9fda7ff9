#pragma once

#include "hand/weapons/power_ups/golf_power_up.h"
#include "level/runtime/base_component.h"
#include "level/runtime/component_definition.h"
#include "level/runtime/logic_connections.h"
#include "platform/base/event.h"

namespace Varkel::Kolvark {

class HandCharacter;
class HoldableCharacter;
class IWeaponPowerUp;
class Holdable;

/// Shows the golf power-up off: the hand takes a hidden stand-in, the club buries it in one stroke and swings once,
/// and then the hand takes the real enemy and the power-up is the player's.
class GolfWeaponCPIComponent : public ComponentKind<GolfWeaponCPIComponent> {
    VARKEL_TYPE(GolfWeaponCPIComponent, ComponentDefinition);

public:
    enum Output { kHand, kFakeCharacter, kRealCharacter };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// The power-up's template.
        Ref<GolfPowerUp> weaponReference;
        /// Seconds from the half swing to the real enemy.
        float shootDelay = 2;
        /// Seconds from the start to taking the stand-in.
        float startCPIDelay = 0.5f;
        /// Seconds from taking it to the stroke.
        float buryFakeCharacterDelay = 1;
        /// The half swing follows the stroke after this many of its steps into the ground.
        float playFakeShootAnimDelayFactor = 4;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &connections; }

        GolfPowerUp* Weapon() const { return _weapon.Get(); }

    private:
        void LateStart();
        HoldableCharacter* CharacterAt(Output output);
        void ListenToTheHand();
        static void HideCharacter(HoldableCharacter& character);
        void HoldCharacter(HoldableCharacter& character);
        void HoldStateChangedSpecialWeapon(Holdable& holdable, bool held);
        void UseSpecialWeaponOnCharacter();
        void UseWeapon(const GolfPowerUp& reference);
        IWeaponPowerUp& InstantiatePowerUp(const GolfPowerUp& reference);
        void BuryFakeCharacter();
        void PlayFakeShootHit();
        void GoToNextEnemy();

        LogicConnections connections;
        Ref<HandCharacter> _handCharacter;
        Ref<HoldableCharacter> _realHoldableCharacter, _fakeHoldableCharacter;
        Ref<GolfPowerUp> _weapon;
        std::optional<EventToken> _listener;
    };
};

}  // namespace Varkel::Kolvark
