#pragma once

#include "hand/weapons/carried/melee_carry_weapon.h"
#include "platform/animation/animator_id.h"

namespace Varkel::Kolvark {

/// Whirls on the side that the player steers to, and strikes from there.
class NunchakuWeapon : public MeleeCarryWeapon {
    VARKEL_TYPE(NunchakuWeapon, MeleeCarryWeapon);

    class AnimationModule {
        VARKEL_RECORD(AnimationModule);

        /// Only the idle ones last; the attacks are requests.
        enum class State { idleR, idleL, attackL, attackR };

        Ref<Animator> animator;
        /// Each of the last four goes on to the idle state of the side that it ends on.
        AnimatorId idleL, idleR, attackL, attackR, lefToRight, rightToLeft;
        /// Seconds from one attack to the next.
        float attackAnimationTime = 0;

        void Init();
        void Update(float sideInput, bool hitting);
        void UpdateState(State requested);
        void Attack();

        State CurrentState() const { return currentState; }
        bool CanAttack() const { return attackAnimationTime < Time::PhysicsNow() - _lastAttackTime; }

    private:
        void Play(AnimatorId state) const;

        float _lastAttackTime = -kInfinity;
        State currentState = State::idleR;
    };

    AnimationModule animationModule;

    NunchakuWeapon() : MeleeCarryWeapon("Nunchaku") {}

    void Init(HandCharacter& hand) override;

private:
    void Animate(bool hitting) override;
};

}  // namespace Varkel::Kolvark
