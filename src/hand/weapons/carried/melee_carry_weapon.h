#pragma once

#include "characters/character/character_detector.h"
#include "core/effects/reusable_reference.h"
#include "hand/weapons/carried/base_carry_weapon.h"

namespace Varkel::Kolvark {

/// Base of the carried weapons that never grab: they lunge at the head of whoever is in a zone in front of them, and
/// hurt what they hit. Enemies flee while one is carried.
class MeleeCarryWeapon : public BaseCarryWeapon, public TriggerListener {
    VARKEL_TYPE(MeleeCarryWeapon, BaseCarryWeapon);

    /// Pulls the weapon's anchor to its target, and back.
    class AimingModule {
        VARKEL_RECORD(AimingModule);

        /// In each frame the anchor moves as far as this speed takes it in one physics step.
        float moveSpeed = 0;
        /// The point of the anchor's space that is brought onto the head.
        Vector3 fistTarget = kZero;

        void Init(const BaseCarryWeapon& weapon) { _localPos = weapon.weaponMovement.startPos; }
        /// Without a target it returns to rest.
        void Update(const BaseCarryWeapon& weapon, const HoldableCharacter* target) const;
        void MoveToTarget(const BaseCarryWeapon& weapon, Vector3 goal) const;

    private:
        Vector3 _localPos = kZero;
    };

    AimingModule aimModule;
    ReusableReference hitEffect;
    /// Only a harder collision is a hit.
    float minHitImpulse = 0;
    float damage = 1;
    /// In the weapon's frame; given to the part whose hit kills.
    Vector3 throwImpulse = kZero;

    void Init(HandCharacter& hand) override;
    void Finish(AfterExit afterExit) override;
    void HandleCollision(BodyCollider& sender, const Collision& collision) override;

    /// The first in the zone, or null.
    HoldableCharacter* TargetCharacter() const;
    bool HittingTarget() const { return weaponMovement.IsPlaying() && TargetCharacter(); }

protected:
    using BaseCarryWeapon::BaseCarryWeapon;

    /// Once a frame, after aiming.
    virtual void Animate(bool hitting) = 0;

private:
    void OnFrame() final;
    void TriggerEnter(TriggerCallbacks&, Collider& other) override { _characterDetector.OnTriggerEnter(other); }
    void TriggerExit(TriggerCallbacks&, Collider& other) override { _characterDetector.OnTriggerExit(other); }
    void SetEnemiesFleeing(bool fleeing) const;

    /// The zone, a trigger.
    Ref<Collider> _targetCharacterArea;
    CharacterDetector _characterDetector;
};

}  // namespace Varkel::Kolvark
