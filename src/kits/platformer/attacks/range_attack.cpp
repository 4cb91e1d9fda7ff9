/*
 * Implements two attacks timed by a split animation: one launches a projectile, the other pushes
 * the character forward with a hit area on. Both start in TryEnable, hold the move input at zero
 * in UpdateModule and act when the animation is in division 1. UpdateModule returns false to end
 * the state, and the attack cleans up there as well as when it is interrupted.
 */
#include "kits/platformer/attacks/range_attack.h"

#include "kits/projectiles/projectile.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(RangeAttack, projectile, shootOffset, times, damage, shootData, gravity, attackEffect);
VARKEL_FIELDS(RangeModuleData, rangeModule, projectile, damage, shootData, gravity, attackEffect);
VARKEL_FIELDS(DashAttack, sequence, damage, stopOnDamage, distance, trigger, hitEffect);

// Range.

Vector3 RangeAttack::CurrentShootPosition() const {
    return GetTransform().TransformPoint({shootOffset.x, shootOffset.y, 0});
}

bool RangeAttack::TryCalculateVelocity(const Character2D& character, const Character2D* target,
                                       Vector3& velocity) const {
    const float direction = character.Direction();
    const Vector3 offset =
        target ? target->PhysicalCenter() - CurrentShootPosition() : Vector3(0, direction >= 0 ? 1.f : -1.f, 0);
    return shootData.TryCalculatingVelocity(velocity, gravity, offset, direction < 0, false);
}

bool RangeAttack::TryEnable(Character2D& character, CharacterInput::Button, int) {
    _target = character.Input().Target;
    Vector3 velocity;
    // Refuses to start when no launch velocity can be found, before the animation is touched.
    if (!TryCalculateVelocity(character, _target.Get(), velocity)) return false;
    times.Start(0, character.Animation(), _updater);
    return true;
}

bool RangeAttack::UpdateModule(Character2D& character, CharacterInput::Button, Character2DState& state) {
    state.walkMode = WalkMode::NoAnimation;
    character.Input().MoveInput = {0, 0};
    bool indexChanged = false;
    if (!times.Update(character.Animation(), _updater, indexChanged)) {
        _target = nullptr;
        return false;
    }
    if (indexChanged && _updater.currentIndex == 1) {
        Vector3 velocity;
        // Aimed again, since the target may have moved during the wind-up; if no velocity is found
        // now, the attack ends without a shot.
        if (!TryCalculateVelocity(character, _target.Get(), velocity)) {
            _target = nullptr;
            return false;
        }
        ShootProjectile(character, ToVector2(velocity));
    }
    return true;
}

void RangeAttack::ShootProjectile(Character2D& character, Vector2 velocity) {
    auto* shot = dynamic_cast<Projectile*>(projectile.SpawnItem(CurrentShootPosition()));
    if (!shot) return;
    shot->Initialize(character, ToVector3(velocity), gravity, damage);
    shot->damageEffect = attackEffect;
}

// Dash.

void DashAttack::Finish() {
    if (trigger) trigger->SetEnabled(false);
}

bool DashAttack::TryEnable(Character2D& character, CharacterInput::Button, int) {
    sequence.Start(0, character.Animation(), _updater);
    _character = character;
    return true;
}

bool DashAttack::UpdateModule(Character2D& character, CharacterInput::Button, Character2DState& state) {
    state.walkMode = WalkMode::NoAnimation;
    character.Input().MoveInput = {0, 0};
    bool indexChanged = false;
    if (!sequence.Update(character.Animation(), _updater, indexChanged)) {
        Finish();
        return false;
    }
    const float mass = character.Mass();
    if (indexChanged) {
        if (trigger) trigger->SetEnabled(_updater.currentIndex == 1);
        // Division 2 cancels the horizontal speed and leaves the vertical alone. Finish does no
        // such braking when a dash is interrupted.
        if (_updater.currentIndex == 2)
            character.AddForce({-character.CurrentVelocity().x * mass, 0}, ForceMode2D::Impulse);
    }
    if (_updater.currentIndex == 1) {
        const float speed = distance / sequence.divisions.at(1).duration;
        const float signed_ = character.Direction() > 0 ? speed : -speed;
        // An impulse of mass times the missing speed reaches the dash speed at once: 3 units in
        // 0.5 seconds is 6, so at speed 1 and mass 2 the impulse is 10. Repeating it each step
        // makes up for speed lost on the way.
        character.AddForce({(signed_ - character.CurrentVelocity().x) * mass, 0}, ForceMode2D::Impulse);
    }
    return true;
}

void DashAttack::OnTriggerEnter2D(Collider2D& other) {
    if (!_character) return;
    // Only a hit on an enemy cuts the dash short. Switching the trigger off is left to
    // UpdateModule, when the division changes.
    if (TryHit(*_character, other, damage, hitEffect) && stopOnDamage) _updater.FinishCurrentState();
}

}  // namespace Varkel
