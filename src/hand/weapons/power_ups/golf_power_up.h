#pragma once

#include "control/camera/camera_shake_effect.h"
#include "core/animation/animation_owners.h"
#include "core/effects/reusable_reference.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "platform/animation/animator_id.h"
#include "platform/scene/layers.h"

namespace Varkel::Kolvark {

class RagdollCharacter;

/// The enemy becomes a golf ball: each tap of the club drives it deeper into the ground, and the last shoots its head
/// away. The hand is hidden meanwhile.
class GolfPowerUp : public BaseWeaponPowerUp, public IAnimatorOwner {
    VARKEL_TYPE(GolfPowerUp, BaseWeaponPowerUp);

public:
    class HitModule;

    /// Plays the swings of the club.
    class AnimationModule {
        VARKEL_RECORD(AnimationModule);

        Ref<Animator> animator;
        AnimatorId buryHit, shootHit, halfShoothit;

        void EnsureInit(HitModule& hitModule) { _hitModule = &hitModule; }
        /// From its start; when it ends, the hit module hears of it.
        void PlayHit(AnimatorId state);
        void PlayBuryHit() { PlayHit(buryHit); }
        void PlayShootHit() { PlayHit(shootHit); }
        void PlayHalfShootHit() { PlayHit(halfShoothit); }
        void StopRoutine() { _animRoutine.Stop(); }

    private:
        HitModule* _hitModule = nullptr;
        RoutineManager::Routine _animRoutine;
    };

    /// The whole sequence, from setting the enemy on the ground to disposing of its head.
    class HitModule {
        VARKEL_RECORD(HitModule);

        int totalHitCount = 5;
        /// How high the buried head ends above the ground; below it when negative.
        float headBuryYOffset = 0;
        /// Seconds of each step into the ground.
        float hitBurryTime = 0.5f;
        LayerMask headRayLayerMask;
        Ref<Transform> characterInitialRotation;
        CameraShakeEffect cameraShakeEffect;
        /// Seconds from the shot to the puff that takes the head.
        float headDisposeDelay = 1;
        float headShootDistance = 20;
        /// The largest random tilts of the flying head, in degrees about x and y.
        Vector3 headProjectileMotionRotation = kZero;
        /// Degrees a second that each tilt grows in flight.
        float headProjectileMotionAngularDrag = 1;
        float groundVerticalOffset = 0.1f;
        /// Where the club's offset body stands: while burying, for the shot, at rest.
        Vector3 weaponBuryOffset = kZero, weaponShootOffset = kZero, weaponPassiveOffset = kZero;
        /// Its forward is the direction of the shot.
        Ref<Rigidbody> _weaponOffsetBody;

        void EnsureInit(GolfPowerUp& owner);
        void StartHitting();
        void UpdateHeadHighness();
        void BuryCharacter();
        void WeaponHitCharacter(Vector3 point);
        void HitAnimFinished();
        void StopRoutines();

        int HitCount() const { return _hitCount; }
        bool IsBuryHit() const { return _isBuryHit; }
        bool IsAnimationPlaying() const { return _isAnimationPlaying; }
        bool HeadShot() const { return _headShot; }

    private:
        friend class GolfPowerUp;

        HoldableCharacter& Character() const;
        RagdollCharacter& Driver() const;
        Rigidbody& Head() const;
        Vector3 CharacterPosition() const;
        Vector3 BuryEndCharacterPos() const;
        float RayFromBody(Vector3 origin) const;
        void ReleaseCharacter();
        void PutCharacterInitialPosition(float progress);
        void StartBuryHitSequence();
        void StartFixWeapon(RoutineManager& routines);
        void FixWeapon();
        void UpdateInputForHit();
        void OnTap();
        void ShootHead();
        void CutHead();
        void HeadProjectileMotion();
        void DisposeHeadWithEffect();
        void DisposeHead();

        Ref<GolfPowerUp> _owner;
        int _hitCount = 0;
        RoutineManager::Routine _buryHitInputRoutine, _weaponFixerRoutine, _headProjectileMotion, _buryRoutine;
        bool _previousInput = false;
        bool _isAnimationPlaying = false;
        bool _isBuryHit = false;
        bool _headShot = false;
        Vector3 _characterStartPos = kZero;
        float _headHighness = 0;
        Vector3 _headProjectileMotionSpeed = kZero;
        Vector3 _headProjectilePos = kZero;
        Vector3 _weaponOffset = kZero;
        Ref<Transform> _headRotationTarget;
        Vector3 _headProjectileMotionInitialRotation = kZero;
    };

    /// On the club's head. The enemy's body follows its animation kinematically, as does the club, and the physics
    /// reports no contacts between two such bodies: the head looks for the enemy's pieces itself, each step.
    class WeaponCollider : public Behaviour {
        VARKEL_TYPE(WeaponCollider, Behaviour);

    public:
        Ref<GolfPowerUp> powerUp;

    private:
        void OnPhysicsStep() override;

        bool _touching = false;
        Vector3 _lastCenter = kZero;
        bool _hasLastCenter = false;
    };

    SecondHandModule secondHandModule;
    /// The club.
    Ref<Rigidbody> weapon;
    AnimationModule animation;
    /// The club's head: armed by a tap, disarmed by a hit.
    Ref<Collider> weaponCollider;
    HitModule hitModule;
    ReusableReference onHitEffects, onGroundHitEffects, onShootEffects, onHeadDispose;

    GolfPowerUp() : BaseWeaponPowerUp("GolfPowerUp") {}

    Transform& WeaponTr() const override;
    Animator* GetAnimator() override;

    /// In place of the base's ending: it reports at once, and at the end hides the body and always goes.
    void OnFinish();
    void FinishDirect();

private:
    void BeginUse() override;
    void OnDestroy() override;
    void RiseEnd() override { ShowHint(true); }
    void SetArmed(bool armed) const;
    bool IsArmed() const;

    /// The presentation ends a stand-in's power-up itself, and its end sequence may still come to an end after that.
    bool _finished = false;
};

}  // namespace Varkel::Kolvark
