/*
 * Chooses which nunchaku animation plays from the steering and the hitting flag. Animate passes
 * both to the module, which first settles the side and then strikes from it. Only the two idle
 * states are remembered; strikes and side changes are played once as they are requested.
 */
#include "hand/weapons/carried/nunchaku_weapon.h"

#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// Gentler steering leaves it on its side.
constexpr float kSideThreshold = 0.25f;

}  // namespace

VARKEL_FIELDS(NunchakuWeapon, animationModule);
VARKEL_FIELDS(NunchakuWeapon::AnimationModule, animator, idleL, idleR, attackL, attackR, lefToRight, rightToLeft,
              attackAnimationTime);

void NunchakuWeapon::AnimationModule::Init() {
    Play(idleL);
    currentState = State::idleL;
}

void NunchakuWeapon::AnimationModule::Update(float sideInput, bool hitting) {
    // While the last strike's time runs, steering is ignored too, so a side change can't interrupt
    // it.
    if (!CanAttack()) return;
    if (std::abs(sideInput) > kSideThreshold) UpdateState(sideInput > 0 ? State::idleR : State::idleL);
    if (hitting) Attack();
}

void NunchakuWeapon::AnimationModule::Attack() {
    if (!CanAttack()) return;
    UpdateState(currentState == State::idleL ? State::attackL : State::attackR);
    _lastAttackTime = Time::PhysicsNow();
}

void NunchakuWeapon::AnimationModule::UpdateState(State requested) {
    if (requested == currentState) return;
    const bool isLeft = requested == State::idleL || requested == State::attackL;
    if (requested == State::attackL || requested == State::attackR) {
        Play(isLeft ? attackL : attackR);
    } else {
        Play(isLeft ? rightToLeft : lefToRight);
    }
    // A strike is stored as the idle state of its side, so the next request for it still differs
    // from the current state and plays again.
    currentState = isLeft ? State::idleL : State::idleR;
}

void NunchakuWeapon::AnimationModule::Play(AnimatorId state) const {
    animator->Play(state, 0, 0);
}

void NunchakuWeapon::Init(HandCharacter& hand) {
    MeleeCarryWeapon::Init(hand);
    animationModule.Init();
}

void NunchakuWeapon::Animate(bool hitting) {
    animationModule.Update(Steering(), hitting);
}

}  // namespace Varkel::Kolvark
