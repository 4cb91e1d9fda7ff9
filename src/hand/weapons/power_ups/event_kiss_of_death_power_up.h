#pragma once

#include "core/effects/reusable_reference.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"

namespace Varkel {
class SkinnedMeshRenderer;
}

namespace Varkel::Kolvark {

class SecondHandSkinManager;

/// A perfume sprayed at the character's face with one tap brings it an admirer whose kiss it does not survive.
class EventKissOfDeathPowerUp : public BaseWeaponPowerUp {
    VARKEL_TYPE(EventKissOfDeathPowerUp, BaseWeaponPowerUp);

public:
    /// Its sound groups.
    static constexpr std::string_view perfumeSpraySound = "spray";
    static constexpr std::string_view uncomfortablyLongKissingSound = "longKiss";
    static constexpr std::string_view enemyDeathSound = "enemyDeath";
    static constexpr std::string_view enemyHitGroundSound = "hitGround";

    /// The perfume's holder.
    Ref<Transform> weapon;
    /// The bottle, which goes into the perfume hand.
    Ref<Transform> perfumeTransform;
    /// Its first blend shape shows the pump pressed.
    Ref<SkinnedMeshRenderer> perfumeRenderer;
    int sprayCount = 3;
    /// Seconds to press the pump, and again to let it up.
    float sprayMotionTime = 0.2f;
    Ref<Transform> sprayInceptionPoint;
    /// Places the holder.
    SecondHandModule secondHandModule;
    Ref<SecondHandSkinManager> perfumeHand;
    /// Seconds from the last spray to the admirer.
    float enemySpawnDelay = 0.5f;
    ReusableReference sprayEffect;
    /// The puff in which the admirer comes and goes.
    ReusableReference kisserSpawnEffect;

    EventKissOfDeathPowerUp() : BaseWeaponPowerUp("EventKissOfDeathPowerUp") {}

    Transform& WeaponTr() const override { return *weapon; }

    bool IsSprayed() const { return _isSprayed; }
    SceneObject* Kisser() const { return kisserEnemy.Get(); }

private:
    void BeginUse() override;
    void OnDestroy() override { fUpdate.Stop(); }
    void RiseEnd() override;
    void AimAtCharacter() const;
    void FUpdate();
    void SprayStep(int spray);
    void Spray();
    void Kiss();
    void EndWithoutAKiss();
    void SpawnKisser();
    void DespawnKisser();
    void RestoreHand();

    Ref<SceneObject> kisserEnemy;
    Ref<Transform> characterChest;
    bool _isSprayed = false;
    /// The finger that was down when the power-up began has not been lifted yet.
    bool _pressedLastFrame = true;
    RoutineManager::Routine fUpdate;
};

}  // namespace Varkel::Kolvark
