#pragma once

#include "hand/weapons/carried/melee_carry_weapon.h"
#include "platform/animation/animator_id.h"

namespace Varkel::Kolvark {

/// A pair of fists that throw punch after punch at their target.
class FistWeapon : public MeleeCarryWeapon {
    VARKEL_TYPE(FistWeapon, MeleeCarryWeapon);

    class AnimationModule {
        VARKEL_RECORD(AnimationModule);

        Ref<Animator> animator;
        AnimatorId idleAnimation;
        /// Each returns to `idleAnimation` by itself.
        std::vector<AnimatorId> hitAnimations;
        /// A flurry lasts at least this many seconds.
        float minAnimationCooldown = 0;

        void Update(bool enabled);

    private:
        bool _isEnabled = false;
        float _lastAttackTime = -kInfinity;
    };

    /// One for each fist.
    std::vector<BodyCollider> handColliders;
    AnimationModule animationModule;

    FistWeapon() : MeleeCarryWeapon("Fist") { damage = 0.6f; }

    void Init(HandCharacter& hand) override;

private:
    void Animate(bool hitting) override { animationModule.Update(hitting); }
    std::span<BodyCollider> ExtraColliders() override { return handColliders; }
};

}  // namespace Varkel::Kolvark
