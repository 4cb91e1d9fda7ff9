#pragma once

#include "characters/ai/puppet_run_away_behaviour.h"
#include "characters/character/character_detector.h"
#include "fatalities/props/station_prop.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class AReusableItem;
class Animator;
class Collider;
class ParticleEffect;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

class BrokenBottle;

/// The animator of the hand that holds the bottle.
class BrokenBottleHelper : public Behaviour {
    VARKEL_TYPE(BrokenBottleHelper, Behaviour);

public:
    Ref<Animator> secondHandAnimator;
    AnimatorId hold, idle;
};

/// A bottle that the hand picks up, held by a second hand: smashed on the head of the first character it is carried
/// into, and then, broken, stabbed into a second, who screams and runs until the neck is thrown after them.
class BrokenBottle : public StationProp {
    VARKEL_TYPE(BrokenBottle, StationProp);

public:
    enum class State { Stand, Whole, Broken, Throwing, Throwed };

    /// Finds the victims: added to the object of the bottle's trigger, whose contacts it takes.
    class TargetDetector : public Behaviour {
        VARKEL_TYPE(TargetDetector, Behaviour);

    public:
        CharacterDetectorT<PuppetRunAwayBehaviour> Detector{/*allowAddComponent=*/true};

        void Init(BrokenBottle& bottle) { _bottle = bottle; }

    private:
        void OnTriggerEnter(Collider& other) override;

        Ref<BrokenBottle> _bottle;
    };

    /// The trigger that finds victims.
    Ref<Collider> characterDetector;
    Ref<SceneObject> carriedBottle, standingPose;
    Ref<SceneObject> secondHand;
    Ref<Collider> standingBoxCollider;
    Ref<BrokenBottleHelper> brokenBottleHelper;
    Ref<SceneObject> wholeBottle, bottomOfBottle, topOfBottle, topOfBottleModel;
    Ref<Animator> anim;
    AnimatorId hitting, stabbing, throwing;
    /// Shares of the "hitting", "broken-bottle-throw" and "stabbing" states at which they strike.
    float crushedAnimPercentage = 0, throwAnimPercentage = 0, stabbingAnimPercentage = 0;
    Ref<AReusableItem> breakingEffect, stabbedEffect;
    Ref<ParticleEffect> throwedEffect;
    /// Seconds that the stabbed victim runs before the neck is thrown.
    float escapingDuration = 0;
    float throwingSpeed = 0;
    float hittingMiniGameDuration = 0, stabbingMiniGameDuration = 0, afterThrowingMiniGameDuration = 0;

    BrokenBottle() : StationProp("BrokenBottleAttack", 0) {}

    State CurrentState() const { return _state; }
    HoldableCharacter* Character() const override { return _trackingCharacter.Get(); }
    /// For animation events.
    void StartThrowing() { isThrowed = true; }

    bool CanBeHolded() const override { return _state == State::Stand; }
    void Holded(HandCharacter& hand) override;
    void Released() override;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate();
    void Attack(HoldableCharacter& character);
    void Track();
    void Smash();
    void Stab();
    void Flee();
    void ThrowTheNeck();
    void Hit();
    bool IsPast(AnimatorId state, float share) const;
    void ShowStanding(bool standing) const;

    Ref<TargetDetector> _detector;
    Ref<HoldableCharacter> _trackingCharacter;
    Ref<HandCharacter> _hand;
    bool _isHolding = false;
    State _state = State::Stand;
    Ref<Rigidbody> _rigidbody;
    bool _isTrackingCharBody = false;
    bool _isStartFleeing = false;
    float _fleeStartTime = 0;
    Vector3 _stabbedPosition = kZero;
    Vector3 _targetPosition = kZero;
    bool isThrowingHit = false;
    bool _isStabbingEffectStart = false;
    bool isThrowed = false;
    AnimatorId defaultRunAnim;
};

}  // namespace Varkel::Kolvark
