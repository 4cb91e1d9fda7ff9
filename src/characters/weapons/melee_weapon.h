#pragma once

#include "characters/weapons/base_weapon.h"
#include "core/animation/animation_owners.h"
#include "hand/status/ranked_value.h"

namespace Varkel::Kolvark {

/// Strikes a target that comes within reach.
class MeleeWeapon : public BaseWeapon, public IAnimatorControllerOwner {
    VARKEL_TYPE(MeleeWeapon, BaseWeapon);

    /// From the hip.
    float attackRadius = 3;
    /// The controller that has `attackAnim`.
    Ref<AnimatorController> animator;
    AnimatorId attackAnim;
    /// On only once it has been dropped.
    Ref<Collider> bodyCollider;
    /// Seconds from the start of a swing to the blow, and to the next swing.
    float damageDelay = 0;
    float attackDuration = 0;
    /// By level.
    RankedValue damage;
    /// Accessories that the enemy wears with it and drops with it; each may be empty.
    Ref<Collider> rightHandEquipment, leftHandEquipment, headEquipment;
    bool dropAfterHit = false;

    /// The enemy that holds it, or null.
    HoldableCharacterAI* AppliedCharacter() const { return _appliedCharacter.Get(); }
    bool IsTargetNear(const HoldableCharacterAI& ai) const { return IsTargetWithin(ai, attackRadius); }
    /// Takes an accessory out of the simulation and returns the object of its body.
    static Transform& PrepareForAttach(Collider& collider);

    void ApplyToCharacter(HoldableCharacterAI& ai) override;
    bool CanBeUsed() const override { return !_isFinished; }
    float GetDamage(const HoldableCharacterAI& ai) const override;
    /// Drops it for good.
    void BecomeUnusuable(HoldableCharacterAI& ai) override;
    void OnFixedUpdate(HoldableCharacterAI& ai) override;
    AnimatorController* GetAnimatorController() override;

private:
    void Strike(HoldableCharacterAI& ai);

    Ref<HoldableCharacterAI> _appliedCharacter;
    bool _isFinished = false;
};

}  // namespace Varkel::Kolvark
