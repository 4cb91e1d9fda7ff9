#pragma once

#include "characters/character/holdable_character.h"
#include "core/animation/animation_owners.h"
#include "core/effects/reusable_reference.h"
#include "hand/modules/hand_joint.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"

namespace Varkel::Kolvark {

/// Hangs the character up and gives the player something to swing at it, by swiping or by lifting the finger.
class HitPowerUp : public BaseWeaponPowerUp, public IAnimatorOwner {
    VARKEL_TYPE(HitPowerUp, BaseWeaponPowerUp);

    /// Plays the swings, never the same one twice running.
    class AnimationModule {
        VARKEL_RECORD(AnimationModule);

        AnimatorId leftSwing, rightSwing;
        Ref<Animator> animator;

        bool IsPlaingSwing() const { return !_animRoutine.IsFinished(); }
        /// From its start.
        void PlayAnim(AnimatorId state) const;
        /// These say whether a swing began.
        bool PlaySwing(const HitPowerUp& powerUp, AnimatorId state);
        bool PlaySwing(const HitPowerUp& powerUp, Vector2 input);
        bool PlayOtherSwing(const HitPowerUp& powerUp);

    private:
        RoutineManager::Routine _animRoutine;
        AnimatorId _lastAnim;
    };

    /// An animated collider jumps from pose to pose and hits nothing, so a kinematic twin travels after it.
    class ForceModule {
    public:
        /// Puts the twin in `collider`'s place.
        void EnsureInit(HitPowerUp& powerUp, Ref<Collider>& collider);
        void Update() const;
        void SetEnabled(bool enabled);

    private:
        Ref<Rigidbody> _targetBody;
        Ref<Transform> _followObject;
        bool _enabled = false;
    };

    /// On the twin.
    class WeaponCollider : public Behaviour {
        VARKEL_TYPE(WeaponCollider, Behaviour);

        Ref<HitPowerUp> powUp;

    private:
        void OnCollisionEnter(const Collision& collision) override;
    };

    SecondHandModule secondHandModule;
    Ref<Rigidbody> weapon;
    /// The speed of the weapon that starts a swing.
    float hitAnimationVelocity = 0;
    AnimationModule animation;
    /// The swings move it. Its object has a kinematic body of its own.
    Ref<Collider> weaponCollider;
    float minHitImpulse = 10;
    int totalHitCount = 5;
    /// Seconds for which a survivor is stunned.
    float stunAfterApply = 2;
    /// Pulls the hip to `hipConnectPosition`.
    HandJoint::SpringModule springModule;
    Ref<Transform> hipConnectPosition;
    HoldableCharacter::PuppetWeights puppetWeights;
    /// Its `hint` runs from the top of the rise to the last hit.
    ReusableReference onHitEffects;

    HitPowerUp() : BaseWeaponPowerUp("HitPowerUp") {}

    Transform& WeaponTr() const override;
    Animator* GetAnimator() override;

    /// Whether the collider is armed: from the start of a swing to its first hit, or its end.
    bool WaitingForHit() const;
    void SetWaitingForHit(bool waiting);
    void WeaponHitCharacter(Vector3 impulse, Vector3 point);
    int HitCount() const { return _hitCount; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BeginUse() override;
    void RiseEnd() override;
    void FUpdate();
    void NUpdate();
    void StopRoutines();
    void StopPlaying();

    ForceModule forceModule;
    /// Held up by its hip while the weapon strikes it, which pulls its joints apart on purpose.
    Ref<HoldableCharacter> _struck;
    int _hitCount = 0;
    RoutineManager::Routine _updateRoutine, _normalUpdateRoutine;
};

}  // namespace Varkel::Kolvark
