/*
 * Takes a hand through the aftermath of a blow. `DamageTaken` passes the damage to the status
 * module, then lets its verdict choose between a timed reel and `DeathModule`, whose `Die`
 * schedules `Fall`. The end time and blow position stored there are what `PushBack` reads to drive
 * the body away, so a blow has to be recorded before a push means anything.
 */
#include "hand/modules/hand_damage_handler.h"

#include "flow/context/a_game_context.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/status/hand_status_module.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kDeathReelSeconds = 1;

}  // namespace

VARKEL_FIELDS(HandDamageHandler::DeathModule, event_levelFailedd, dieAnim, hitOnGroundAnim, fallSpeed,
              hitGroundDistance);
VARKEL_FIELDS(HandDamageHandler, deathModule);
VARKEL_FIELDS(HandAttackTarget, character);

void HandDamageHandler::DeathModule::Die(HandCharacter& hand) {
    float length = 0;
    hand.animationModule.OverrideIdleAnim(dieAnim, length);
    hand.Player().GetRoutineManager().DoAction([this, &hand] { Fall(hand); }, length);
    hand.pointModule.enable = false;
    BaseLevelPlayer::ContextOf(hand.Player()).FireAnalyticsEvent(event_levelFailedd);
}

void HandDamageHandler::DeathModule::Fall(HandCharacter& hand) {
    hand.Body().SetKinematic(true);
    _fallRoutine = hand.Player().GetFixedRoutineManager().DoRoutine([this, &hand] {
        hand.Body().MovePosition(hand.Body().Position() + kDown * (fallSpeed * Time::Delta()));
        // Distance alone would not do: when the ground ray misses, the ground module keeps its
        // last distance, which could pass for a landing.
        if (!hand.OnGround() || hand.groundModule.CurrentGroundDistance() > hitGroundDistance) return;
        _fallRoutine.Stop();
        hand.animationModule.OverrideIdleAnim(hitOnGroundAnim);
    });
}

void HandDamageHandler::DamageTaken(HandCharacter& hand, Transform& damager, float damage, Vector3 position) {
    hand.StatusModule().TakeDamage(hand, damage);
    InitialDamagePosition = position;
    Damager = damager;
    hand.input.Reset();

    if (hand.StatusModule().IsAlive()) {
        AnimationEndTime = Time::PhysicsNow() + hand.animationModule.PlayAnimOnce(hand.animationModule.damageAnimation);
    } else {
        _dead = true;
        deathModule.Die(hand);
        AnimationEndTime = Time::PhysicsNow() + kDeathReelSeconds;
        hand._inputHandlingDisabled = true;  // Not through the setter: the body stays dynamic, to be knocked back.
    }
    hand.onDamaged(hand);
}

void HandDamageHandler::PushBack(const HandCharacter& hand) const {
    // Dropping the height before normalising keeps the push level and at full length: an offset of
    // (3, 4, 4) becomes (3, 0, 4), then (0.6, 0, 0.8).
    const Vector3 away = Normalize(WithY(hand.Body().Position() - InitialDamagePosition, 0));
    // Once the time is up the velocity is zero, so a call for a dead hand after its second of
    // reeling halts the body.
    hand.Body().SetVelocity(TimeCoolDownActive() ? away * hand.moveModule.speed : kZero);
}

bool HandAttackTarget::Damage(Transform& damager, float damage, Vector3, int damageType) {
    return character->Damage(damager, damage, damageType);
}

}  // namespace Varkel::Kolvark
