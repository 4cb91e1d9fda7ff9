#pragma once

#include "core/animation/animation_state.h"
#include "core/effects/reusable_reference.h"
#include "kits/health/damage_data.h"
#include "kits/health/health.h"
#include "kits/health/poise.h"
#include "kits/platformer/modules.h"

namespace Varkel {

/// Decides what a hit does to a character and, when it staggers or kills, holds the character as its state.
class DamageHandlerState : public Behaviour, public IStateModule {
    VARKEL_TYPE(DamageHandlerState, Behaviour);

    /// True when the handler is to become the active state.
    virtual bool HandleDamage(Character2D& character, Health& health, Poise& poise, const DamageData& data) = 0;

    /// Never: the character activates a handler after `HandleDamage`.
    bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
    int ActionCount() const override { return 0; }
    void Attached(Character2D&) override {}
    void Deattached() override {}
};

/// A hit effect, a stagger animation of fixed length with a knockback, and a death animation after which the
/// character stops.
class GenericDamageHandler : public DamageHandlerState {
    VARKEL_TYPE(GenericDamageHandler, DamageHandlerState);

    ReusableReference damageEffect;
    int takeDamageAnimation = 0;
    /// Seconds the hurt animation is fitted to.
    float takeDamageAnimTime = 0.25f;
    int dieAnimation = 0;
    /// Horizontal speed toward the side the hit came from; 0 for none, negative to push away.
    float knockbackVelocity = 0;

    bool HandleDamage(Character2D& character, Health& health, Poise& poise, const DamageData& data) override;
    bool UpdateModule(Character2D& character, CharacterInput::Button button, Character2DState& state) override;
    void Interrupted(Character2D&) override {}
    void Knockback(Character2D& owner, float forceMultiplayer, Vector3 damagePosition) const;

private:
    AnimationStateSafe _animState;
};

}  // namespace Varkel
