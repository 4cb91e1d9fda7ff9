/*
 * Plays a combo of timed swings, with _currentAttack choosing the swing whose animation, trigger
 * and effects are in use. TryEnable starts or resumes the combo, UpdateModule runs the swing and
 * counts further presses, and TryContinue spends one press to chain the next swing without leaving
 * the state. Trigger contacts do the damage through TryHit.
 */
#include "kits/platformer/attacks/melee_attack.h"

#include "kits/platformer/character_2d.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(MeleeAttack::AttackSetup, trigger, times, characterEffect);
VARKEL_FIELDS(MeleeAttack, damage, attacks, enableWalkAnimation, moveInputDecay, gravityScale, startSpeedMultiplayer,
              restoreSpeedRate, comboResetTime);

void MeleeAttack::OnCreate() {
    for (AttackSetup& attack : attacks) {
        if (attack.trigger) attack.trigger->SetEnabled(false);
    }
}

float MeleeAttack::DPS() const {
    float time = 0;
    for (const AttackSetup& attack : attacks) time += attack.times.TotalTime();
    return static_cast<float>(attacks.size()) * damage / time;
}

void MeleeAttack::SetTrigger(bool enabled) {
    if (_currentAttack < std::ssize(attacks) && attacks[_currentAttack].trigger) {
        attacks[_currentAttack].trigger->SetEnabled(enabled);
    }
}

void MeleeAttack::Finish() {
    SetTrigger(false);
}

bool MeleeAttack::TryEnable(Character2D& character, CharacterInput::Button, int) {
    // With 0.3 seconds, a first swing that ended at 10.0 is followed by the second at 10.2, but a
    // start at 10.4 goes back to the first.
    if (Time::PhysicsNow() > _lastAttackEnd + comboResetTime) _currentAttack = 0;
    // The first UpdateModule counts the press that started the swing, which brings this to 0, so
    // that only a further press queues the next swing.
    _pressCount = -1;
    StartNextAttack(character);
    return true;
}

void MeleeAttack::StartNextAttack(Character2D& character) {
    attacks.at(_currentAttack).times.Start(enableWalkAnimation ? 1 : 0, character.Animation(), _updater);
    // Taken before the multiplier, so restoreSpeedRate gives back a share of the unscaled
    // velocity.
    _startSpeed = character.CurrentVelocity();
    if (startSpeedMultiplayer != 1) character.SetCurrentVelocity(_startSpeed * startSpeedMultiplayer);
    _moveInput = character.Input().MoveInput * startSpeedMultiplayer;
    _character = character;
}

bool MeleeAttack::UpdateModule(Character2D& character, CharacterInput::Button button, Character2DState& state) {
    if (button.Down()) ++_pressCount;
    state.walkMode = enableWalkAnimation ? WalkMode::Normal : WalkMode::NoAnimation;
    CharacterInput& input = character.Input();
    if (moveInputDecay != 0) {
        _moveInput *= 1 - moveInputDecay;
        input.MoveInput = _moveInput;
        input.Jump.Value = false;
    }
    bool indexChanged = false;
    if (attacks.at(_currentAttack).times.Update(character.Animation(), _updater, indexChanged)) {
        if (gravityScale != 1) {
            // The body already gets its own gravity scale, so only the difference is added: going
            // from 2 to 0.5 adds -1.5 times its weight. A gravityScale of 1 adds nothing.
            character.AddForce((gravityScale - character.GravityScale()) * character.Mass() * Physics2D::Gravity());
        }
        if (indexChanged) {
            character.WakeRigidbody();
            SetTrigger(_updater.currentIndex == 1);
        }
        return true;
    }
    if (restoreSpeedRate != 0)
        character.SetCurrentVelocity(character.CurrentVelocity() + _startSpeed * restoreSpeedRate);
    // Must precede TryContinue, which moves _currentAttack on to another swing's trigger.
    SetTrigger(false);
    return TryContinue(character);
}

bool MeleeAttack::TryContinue(Character2D& character) {
    _lastAttackEnd = Time::PhysicsNow();
    ++_currentAttack;
    if (_currentAttack < std::ssize(attacks)) {
        if (_pressCount > 0) {
            --_pressCount;
            StartNextAttack(character);
            return true;
        }
        return false;
    }
    _currentAttack = 0;
    return false;
}

void MeleeAttack::OnTriggerEnter2D(Collider2D& other) {
    if (!_character || _currentAttack >= std::ssize(attacks)) return;
    TryHit(*_character, other, damage, attacks[_currentAttack].characterEffect);
}

}  // namespace Varkel
