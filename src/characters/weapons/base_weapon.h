#pragma once

#include "characters/ai/holdable_character_ai.h"

namespace Varkel::Kolvark {

/// What an enemy attacks with. It is the AI's attack state, during which it also stops the enemy and turns it to its
/// target.
class BaseWeapon : public Behaviour, public HoldableCharacterAI::IState, public RagdollCharacter::IBehaviour {
    VARKEL_TYPE(BaseWeapon, Behaviour);

    /// The enemy stands its ground against dangers up to this rank.
    int dontRunAwayRank = 2;
    /// Passed to the target with the damage.
    int attackType = 0;
    /// How far off the enemy notices zones.
    float characterDetectRadius = 5;
    /// Set for as long as the attack state lasts.
    Ref<HoldableInfluencer> Target;

    /// Puts it in the enemy's hand.
    virtual void ApplyToCharacter(HoldableCharacterAI& ai) = 0;
    virtual bool CanBeUsed() const { return true; }
    virtual float GetDamage(const HoldableCharacterAI&) const { return 1; }
    /// The enemy has been stunned.
    virtual void BecomeUnusuable(HoldableCharacterAI& ai) = 0;

    void OnStart(HoldableCharacterAI& ai) override;
    void OnEnd(HoldableCharacterAI& ai) override;
    void PuppetUpdate(RagdollCharacter& character) override;
    int Priority() const override { return 15; }

protected:
    /// What has become due in an attack.
    enum class Beat { None, Hit, End };

    bool IsAttacking() const { return _attackTime >= 0; }
    void BeginAttack(HoldableCharacterAI& ai, AnimatorId state);
    /// Moves a running attack on. Both times are seconds from its beginning.
    Beat AdvanceAttack(float hitDelay, float duration);
    bool IsTargetWithin(const HoldableCharacterAI& ai, float radius) const;

private:
    float _attackTime = -1;
    bool _hitDone = false;
};

}  // namespace Varkel::Kolvark
