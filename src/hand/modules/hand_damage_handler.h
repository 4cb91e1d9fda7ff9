#pragma once

#include "characters/ai/damagable.h"
#include "characters/ai/holdable_influencer.h"
#include "core/scheduling/routine_manager.h"
#include "platform/animation/animator_id.h"

namespace Varkel::Kolvark {

class HandCharacter;

/// What follows a blow: reeling away for the length of the damage animation, or dying.
class HandDamageHandler {
    VARKEL_RECORD(HandDamageHandler);

    /// The hand writhes, drops, and lies on the ground.
    class DeathModule {
        VARKEL_RECORD(DeathModule);

        std::string event_levelFailedd = "level_failedd";
        AnimatorId dieAnim;
        AnimatorId hitOnGroundAnim;
        /// Units a second, down to this height.
        float fallSpeed = 0;
        float hitGroundDistance = 0;

        void Die(HandCharacter& hand);

    private:
        void Fall(HandCharacter& hand);

        RoutineManager::Routine _fallRoutine;
    };

    DeathModule deathModule;
    /// When the reeling ends, in physics time.
    float AnimationEndTime = 0;
    Ref<Transform> Damager;
    Vector3 InitialDamagePosition = kZero;

    bool IsAlive() const { return !_dead; }
    bool TimeCoolDownActive() const { return AnimationEndTime > Time::PhysicsNow(); }
    /// A dead hand never leaves it.
    bool CooldownActive() const { return TimeCoolDownActive() || _dead; }

    void DamageTaken(HandCharacter& hand, Transform& damager, float damage, Vector3 position);
    /// Takes the place of flight during the cool-down.
    void PushBack(const HandCharacter& hand) const;

private:
    bool _dead = false;
};

/// The hand as enemies see it: something to attack. The hand adds this to itself.
class HandAttackTarget : public HoldableInfluencer, public IDamagable {
    VARKEL_TYPE(HandAttackTarget, HoldableInfluencer);

    Ref<HandCharacter> character;

    /// The hand reels away from the damager, wherever the blow landed.
    bool Damage(Transform& damager, float damage, Vector3 position, int damageType) override;
};

}  // namespace Varkel::Kolvark
