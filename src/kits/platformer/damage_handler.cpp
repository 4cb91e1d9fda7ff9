/*
 * Applies a hit to health and poise, then keeps the character in a hurt or death state while the
 * animation plays. HandleDamage returns true when the handler should take over, and UpdateModule
 * then holds the state until it returns false.
 */
#include "kits/platformer/damage_handler.h"

#include "kits/platformer/character_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(DamageHandlerState);
VARKEL_FIELDS(GenericDamageHandler, damageEffect, takeDamageAnimation, takeDamageAnimTime, dieAnimation,
              knockbackVelocity);

namespace {

constexpr float kKnockbackSeconds = 0.2f;

}  // namespace

bool DamageHandlerState::TryEnable(Character2D&, CharacterInput::Button, int) {
    throw InvalidOperationError("For DamageHandlerState HandleDamage have to be called instead of this method.");
}

bool GenericDamageHandler::HandleDamage(Character2D& character, Health& health, Poise& poise, const DamageData& data) {
    // Poise is refilled before the damage is taken, so a hit at full health meets full poise.
    if (health.Full()) poise.Reset();
    if (!health.Alive()) return false;
    health.SetCurrent(health.Current() - data.damage);
    damageEffect.SpawnItem(character.PhysicalCenter());
    AAnimation& animation = character.Animation();
    if (health.Alive()) {
        // The health is already lost here; false only means that the hit does not stagger.
        if (!poise.DecreasePoise(data.damage * data.poiseMultiplayer)) return false;
        AnimationState* state = animation.PlayAnimation(takeDamageAnimation, false, 0);
        // A clip of 0.5 seconds fitted to 0.25 plays at speed 2.
        state->SetSpeed(state->Duration() / takeDamageAnimTime);
        _animState = AnimationStateSafe(state);
        Knockback(character, data.knockbackMultiplayer, data.damagePosition);
        return true;
    }
    _animState = AnimationStateSafe(animation.PlayAnimation(dieAnimation, false, 0));
    return true;
}

bool GenericDamageHandler::UpdateModule(Character2D& character, CharacterInput::Button, Character2DState& state) {
    state.walkMode = WalkMode::NoMoveOrAnimate;
    if (_animState.state && _animState.IsPlaying(character.Animation())) return true;
    _animState = {};
    if (character.Alive()) return false;
    // Returning true after this keeps a dead character in the state.
    character.SetEnabled(false);
    return true;
}

void GenericDamageHandler::Knockback(Character2D& owner, float forceMultiplayer, Vector3 damagePosition) const {
    if (knockbackVelocity == 0) return;
    owner.JumpStart(kKnockbackSeconds);
    float speed = knockbackVelocity * forceMultiplayer;
    // With the hit at x 2 and the owner at 5, a speed of 6 becomes -6, toward the hit.
    if (damagePosition.x - owner.Position().x < 0) speed = -speed;
    owner.SetCurrentVelocity({speed, 0, 0});
}

}  // namespace Varkel
