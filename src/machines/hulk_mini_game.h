#pragma once

#include "control/camera/camera_shake_effect.h"
#include "core/effects/reusable_reference.h"
#include "fatalities/modules/finer_physics_step.h"
#include "fatalities/modules/rigidbody_dragger.h"
#include "machines/machine.h"
#include "platform/animation/animator_id.h"
#include "platform/scene/time.h"

namespace Varkel {
class AReusableItem;
class Animator;
class Collider;
class ReusableGroup;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A giant catches the brought figure, grabs it by the right leg and smashes it into the ground, left and right, one
/// smash a tap, until it is finished. The giant's hand moves with its animation and the leg is dragged after it, so the
/// body swings with the giant's arm. It works once.
class HulkMiniGame : public Machine, public IFatalityExtended {
    VARKEL_TYPE(HulkMiniGame, Machine);

public:
    enum class Mode { Catch, Swing, Complete };

    /// Pulls the figure's head and legs to the giant's hands for a moment, as if it were caught.
    struct CatchModule {
        VARKEL_RECORD(CatchModule);

        Ref<Transform> headPos, leftLegPos, rightLegPos;
        float pullFactor = 10;
        float timeToCatch = 0.5f;

        void Start(HulkMiniGame& owner);
        /// False once the catch is over.
        bool Update(const HoldableCharacter& victim) const;

    private:
        float _enterStartTime = 0;
    };

    struct AnimationModule {
        VARKEL_RECORD(AnimationModule);

        Ref<Animator> animator;
        AnimatorId catchCharacter, leftAttack, rightAttack, idle;

        /// Cross-fades to `state` unless it was the last one played here.
        void Play(AnimatorId state);
        float GetCurrentAnimationTime() const;

    private:
        AnimatorId _currentAnim;
    };

    /// The smashing: the right leg follows the giant's hand, and the ground tells when a body part hits it.
    class SwingModule {
        VARKEL_RECORD(SwingModule);

    public:
        enum class AttackDirection { Left, Right };

        /// The giant's hand.
        Ref<Transform> target;
        Ref<ReusableGroup> hitEffects;
        Ref<AReusableItem> tapTapEffect;
        Ref<SceneObject> ground;
        /// Off during the swing, so that the swung body does not catch on the machine.
        Ref<Collider> manCollider;
        float muscleDamper = 300;
        int attackCount = 4;
        /// The ground's own gap between impacts is fixed; this is not read.
        float hitCooldown = 0.2f;
        RigidbodyDragger dragger;
        /// Seconds a smash lasts.
        float attackTime = 0.5f;
        /// The physics step during the swing; 0 halves it.
        float gameDeltaTime = 0;
        CameraShakeEffect bangShake;
        /// Behind a cash machine the giant smashes by itself: it tries every this many seconds of physics time.
        float hulkAttackTime = 0.3f;

        void Start(HulkMiniGame& owner);
        void Update(bool finished);
        bool CanAttack() const { return Time::PhysicsNow() >= _attackDisableUntil; }
        void Attack();
        void Deactive() { _step.End(); }
        void StopDragging();
        void HeadBang();
        int CurrentAttackCount() const { return _currentAttackCount; }
        AttackDirection Direction() const { return _attackDirection; }

    private:
        friend class HulkMiniGame;

        HulkMiniGame* _owner = nullptr;
        AttackDirection _attackDirection = AttackDirection::Right;
        int _currentAttackCount = 0;
        float _attackDisableUntil = 0;
        FinerPhysicsStep _step;
    };

    /// Put on the ground for the swing: plays the impact where a body part of the figure hits it.
    class PlaneCollisionDetector : public Behaviour {
        VARKEL_TYPE(PlaneCollisionDetector, Behaviour);

    public:
        void Bind(SwingModule& module, ReusableGroup* hitEffects);
        int Impacts() const { return _impacts; }

    private:
        void OnCollisionEnter(const Collision& collision) override;

        SwingModule* _module = nullptr;
        Ref<ReusableGroup> _hitEffects;
        float _lastParticleStartTime = 0;
        int _impacts = 0;
    };

    ReusableReference hitSoundEffect;
    CatchModule catchModule;
    AnimationModule animationModule;
    SwingModule swingModule;
    float stunAfterApply = 3;
    /// Whether the giant keeps swinging the finished figure.
    bool keepHold = true;

    HulkMiniGame() : Machine("Hulk") {}

    void PlayHitSoundEffect() override;
    bool IsSpent() const override { return _mode == Mode::Complete; }
    Mode CurrentMode() const { return _mode; }
    /// The physics step of the level before the swing.
    float DefaultStep() const { return swingModule._step.DefaultStep(); }

protected:
    explicit HulkMiniGame(std::string name) : Machine(std::move(name)) {}

    void FUpdate() override;
    void UpdateModes() override;
    void SwitchMode(Mode mode);
    /// Whether a smash is called for in this step of the swing: a tap, or the gated form's timer.
    virtual bool SmashCalledFor();
    virtual void Complete();
    /// The figure goes limp for the catch.
    void Catch();

private:
    HandAway HandDuringScene() const override { return HandAway::HiddenAfterHelper; }
    void TakeOver() override;
    void OnDestroy() override;
    /// The last smash's blow, once it has landed.
    void FinalBlow();
    void SmashOver(bool last);
    /// The hand comes back while the giant still swings the body: it may take anything but that body.
    bool ShouldHold(Holdable& holdable) const;

    Mode _mode = Mode::Catch;
    /// The figure the giant pulls by its head and legs and swings by one leg.
    Ref<HoldableCharacter> _stretched;
};

}  // namespace Varkel::Kolvark
