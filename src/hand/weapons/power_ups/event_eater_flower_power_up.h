#pragma once

#include "core/effects/reusable_reference.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"

namespace Varkel {
class AnimationClip;
class Animator;
}  // namespace Varkel

namespace Varkel::Kolvark {

class SecondHandSkinManager;

/// The enemy is set down beside a flower pot; holding the finger waters it, and the grown plant eats the enemy.
class EventEaterFlowerPowerUp : public BaseWeaponPowerUp {
    VARKEL_TYPE(EventEaterFlowerPowerUp, BaseWeaponPowerUp);

public:
    /// The pot, with a body of its own; shown once the enemy stands. The hand comes back to it.
    Ref<Transform> weapon;
    /// Turned to face the pot when the set is shown.
    Ref<Transform> parentOfEverything;
    /// Seconds of watering that grow the plant.
    float holdLength = 5;
    Ref<Transform> potTransform;
    /// Plays the growth only while watering.
    Ref<Animator> potAnimator;
    Ref<AnimationClip> growthAnimationClip;
    Ref<Transform> wateringCanTransform;
    Ref<Transform> wateringCanTip;
    /// The can tips about its right direction.
    Ref<Transform> rotateAroundMe;
    Ref<SecondHandSkinManager> hand;
    ReusableReference weaponSpawnPoofEffect, waterEffect, eatingEffect;

    EventEaterFlowerPowerUp() : BaseWeaponPowerUp("EventEaterFlowerPowerUp") {}

    Transform& WeaponTr() const override { return *weapon; }

    float TotalHoldTime() const { return _totalHoldTimeSoFar; }
    /// Degrees.
    float Tilt() const { return _totalRotation; }
    bool IsSetShown() const { return weapon->GetSceneObject().ActiveSelf(); }

private:
    void BeginUse() override;
    void OnDestroy() override;
    void RiseEnd() override;
    void SpawnWeapon();
    void ShowTheSet();
    void FUpdate();
    void Water(float step);
    void MakeCharacterFaceCamera() const;
    void SpawnWaterEffect();
    void StopWaterEffect() const;
    void KillCharacterAfter(float delay);
    void RestoreHandAfter(float delay);
    void AnimateHandRotation(float degrees);

    /// From 0 to 0.75: it rises while the finger is down, and the water runs from 0.5.
    float _holdTimeSoFar = 0;
    float _totalHoldTimeSoFar = 0;
    float _totalRotation = 0;
    Ref<AReusableItem> _waterEffectInstance;
    /// A touch still held from before: only a release clears it.
    bool _pressedLastFrame = true;
    RoutineManager::Routine spawnWeapon, fUpdate;
};

}  // namespace Varkel::Kolvark
