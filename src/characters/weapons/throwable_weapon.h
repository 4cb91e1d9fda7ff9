#pragma once

#include "characters/holdable.h"
#include "characters/weapons/base_weapon.h"
#include "core/animation/animation_owners.h"

namespace Varkel::Kolvark {

/// Is thrown at the hand, which catches it from the front and is hurt by it from any other side.
class ThrowableWeapon : public BaseWeapon, public IAnimatorControllerOwner {
    VARKEL_TYPE(ThrowableWeapon, BaseWeapon);

    enum class State { OnCharacter, Flying, OnHand, Finished };

    /// What the hand catches it by.
    class HoldableComponent : public Holdable {
        VARKEL_TYPE(HoldableComponent, Holdable);

        Ref<ThrowableWeapon> weapon;

        void Holded(HandCharacter& hand) override;
        bool CanBeHolded() const override { return weapon->CurrentState() == ThrowableWeapon::State::Flying; }
    };

    /// From the hip.
    float attackRadius = 12;
    /// How many degrees off head-on the hand can still catch it.
    float handHoldDegree = 40;
    /// The controller that has `throwAnimation`.
    Ref<AnimatorController> animator;
    AnimatorId throwAnimation;
    /// Seconds from the start of the wind-up to the throw, and to the next wind-up.
    float throwDelay = 0;
    float attackDuration = 0;
    float damage = 1;

    State CurrentState() const { return _state; }
    bool IsTargetNear(const HoldableCharacterAI& ai) const { return IsTargetWithin(ai, attackRadius); }
    /// Does nothing when the target is too high to reach, or the hand is holding the weapon.
    void Throw(const HoldableInfluencer& target);

    void ApplyToCharacter(HoldableCharacterAI& ai) override;
    /// A stunned enemy keeps hold of it.
    void BecomeUnusuable(HoldableCharacterAI&) override {}
    void OnFixedUpdate(HoldableCharacterAI& ai) override;
    AnimatorController* GetAnimatorController() override;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<HoldableComponent> _holdable;
    Ref<Rigidbody> _rb;
    Ref<HoldableCharacterAI> _ai;
    State _state = State::OnCharacter;
};

}  // namespace Varkel::Kolvark
