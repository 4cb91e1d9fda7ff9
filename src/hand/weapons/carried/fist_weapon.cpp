/*
 * Drives the punches of a melee weapon: while hitting is reported, a random punch starts whenever
 * the animator is back in idle, and the extra hands are set to the fist pose on `Init`.
 */
#include "hand/weapons/carried/fist_weapon.h"

#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "platform/animation/animator.h"
#include "platform/math/random_generator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FistWeapon, handColliders, animationModule);
VARKEL_FIELDS(FistWeapon::AnimationModule, animator, idleAnimation, hitAnimations, minAnimationCooldown);

void FistWeapon::AnimationModule::Update(bool enabled) {
    // Stamped only when hitting begins, not on each punch. With a minimum of 0.5 seconds and a
    // target lost after 0.2, punches go on for another 0.3; then one still playing is cut to idle.
    if (!std::exchange(_isEnabled, enabled) && enabled) _lastAttackTime = Time::Now();
    const bool isIdle = animator->CurrentState().IsName(idleAnimation);
    if (enabled || Time::Now() - _lastAttackTime < minAnimationCooldown) {
        if (isIdle) animator->Play(Random().Pick(hitAnimations));
    } else if (!isIdle) {
        animator->Play(idleAnimation);
    }
}

void FistWeapon::Init(HandCharacter& hand) {
    MeleeCarryWeapon::Init(hand);
    for (const Ref<SecondHandSkinManager>& extra : hands) extra->SetAnimation(hand.animationModule.fistAnimation);
}

}  // namespace Varkel::Kolvark
