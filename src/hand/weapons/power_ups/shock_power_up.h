#pragma once

#include "hand/modules/hand_joint.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"

namespace Varkel::Kolvark {

class CharacterTaser;

/// Hangs the character up and brings a taser to it while the finger is down; enough time under current finishes it.
class ShockPowerUp : public BaseWeaponPowerUp {
    VARKEL_TYPE(ShockPowerUp, BaseWeaponPowerUp);

public:
    Ref<Transform> weapon;
    /// Gives the frame, the way in, and where the taser rests.
    SecondHandModule secondHandModule;
    /// Where the taser touches the character, in the module's frame.
    Vector3 characterContactLocation = kZero;
    Ref<Transform> hipConnectPosition;
    HandJoint::SpringModule springModule;
    Ref<AReusableItem> onZapEffect;
    /// Seconds of pressing from rest to contact.
    float travelTime = 1;
    /// Seconds under current that finish the character.
    float deathTime = 1;
    float stunAfterApply = 2;

    ShockPowerUp() : BaseWeaponPowerUp("ShockPowerUp") {}

    Transform& WeaponTr() const override { return *weapon; }

    bool IsDead() const { return _isDead; }
    bool Zapped() const { return _zapped; }
    float TotalZapTime() const { return totalZapTime; }

private:
    void BeginUse() override;
    void OnDestroy() override { nUpdate.Stop(); }
    void RiseEnd() override;
    void NUpdate();
    void Finish();
    void GiveUp();
    void __zap();
    void __unzap();

    /// The taser's travel clock: seconds of pressing, brought back into range when the finger lifts.
    float totalTime = 0;
    float totalZapTime = 0;
    bool _isDead = false;
    bool _zapped = false;
    Ref<CharacterTaser> characterTaser;
    RoutineManager::Routine nUpdate;
};

}  // namespace Varkel::Kolvark
