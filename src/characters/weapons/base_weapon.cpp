/*
 * Holds what attacks have in common: while the attack state lasts, the weapon is registered as a
 * behaviour on the enemy's ragdoll, clearing its inputs and turning it toward the target. Derived
 * weapons start an attack with BeginAttack and then poll AdvanceAttack for the moments of the hit
 * and the end. A negative start time means that no attack is running.
 */
#include "characters/weapons/base_weapon.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BaseWeapon, dontRunAwayRank, attackType, characterDetectRadius);

void BaseWeapon::OnStart(HoldableCharacterAI& ai) {
    _attackTime = -1;
    ai.Character().ragdoll->AddBehaviour(*this);
}

void BaseWeapon::OnEnd(HoldableCharacterAI& ai) {
    RagdollCharacter& driver = *ai.Character().ragdoll;
    driver.RemoveBehaviour(*this);
    // Left as it is, the last turn toward the target would go on for ever.
    driver.ClearInputs();
    Target = nullptr;
}

void BaseWeapon::PuppetUpdate(RagdollCharacter& character) {
    character.ClearInputs();
    if (Target)
        character.UpdateTurnInputForDirection(Target->GetTransform().Position() - character.CharacterPosition());
}

void BaseWeapon::BeginAttack(HoldableCharacterAI& ai, AnimatorId state) {
    _attackTime = Time::PhysicsNow();
    _hitDone = false;
    ai.Character().ragdoll->PlayAnimation(state);
}

// Gives at most one beat per call. With a delay of 0.3 and a duration of 1, the first call past
// 0.3 s returns Hit, and the first later call past 1 s returns End.
BaseWeapon::Beat BaseWeapon::AdvanceAttack(float hitDelay, float duration) {
    if (Time::PhysicsNow() - _attackTime <= (_hitDone ? duration : hitDelay)) return Beat::None;
    if (!std::exchange(_hitDone, true)) return Beat::Hit;
    _attackTime = -1;
    return Beat::End;
}

bool BaseWeapon::IsTargetWithin(const HoldableCharacterAI& ai, float radius) const {
    return Distance(Target->Body()->Position(), ai.Body().Position()) < radius;
}

}  // namespace Varkel::Kolvark
