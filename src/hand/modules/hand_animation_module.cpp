/*
 * Picks the hand model's animation state and turns the model. Grabs, releases and one-off plays
 * start states directly, while Update retries a state that the animator could not yet take, or
 * falls back to idling when the hand is empty and no one-off is running. The rotation follows the
 * same test of being free.
 */
#include "hand/modules/hand_animation_module.h"

#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// Per second, the share of the remaining angle.
constexpr float kTurnRate = 20;

}  // namespace

VARKEL_FIELDS(HandAnimationModule, animator, idleAnim, holdAnims, runningAnim, pointAnim, throwAnim, rocknRoll,
              winAnimation, deathAnimation, fistAnimation, punchAnimation, spellAnim, angryAnim, damageAnimation,
              holdbombAnim);

void HandAnimationModule::Init(HandCharacter& hand) {
    _chr = hand;
    _released = true;
    _defaultRotation = animator->GetTransform().LocalRotation();
    ResetLookAtTarget();
    PlayIdle();
}

void HandAnimationModule::Update(bool pressed) {
    _action1 = pressed;
    if (_waiting) {
        PlayAnim(_currentState);
    } else if (IsFree()) {
        PlayIdle();
    }
    UpdateRotation();
}

void HandAnimationModule::PlayAnim(AnimatorId state) {
    // Recorded even when the animator is not ready, so that Update can try the same state again on
    // later steps.
    _currentState = state;
    _waiting = !animator->IsInitialized();
    if (!_waiting) animator->Play(state, Animator::kAnyLayer, 0);
}

float HandAnimationModule::PlayAnimOnce(AnimatorId state) {
    PlayAnim(state);
    const float length = CurrentLength();
    // A 2 second state begun at 10 keeps Update from idling until the clock is past 12.
    _animEndtime = Time::Now() + length;
    return length;
}

void HandAnimationModule::PlayIdle() {
    AnimatorId state = _idleOverride;
    if (!state && _pointing) state = pointAnim;
    if (!state) state = _action1 ? runningAnim : idleAnim;
    // Skipping the state already chosen keeps idling from restarting it on every step.
    if (state != _currentState) PlayAnim(state);
}

void HandAnimationModule::PieceHolded(int type) {
    _released = false;
    // Types past the end wrap round: with three states, type 4 plays index 1. With none, the hand
    // still counts as holding and keeps its present state.
    if (!holdAnims.empty()) PlayAnim(holdAnims[type % holdAnims.size()]);
}

void HandAnimationModule::PieceReleased() {
    _released = true;
    // Called directly, so a release can cut short a one-off state.
    PlayIdle();
}

void HandAnimationModule::OverrideIdleAnim(AnimatorId state, float& duration) {
    OverrideIdleAnim(state);
    // The state has to be playing before its length can be read.
    PlayIdle();
    duration = CurrentLength();
}

void HandAnimationModule::SetLookAtTarget(Vector3 point) {
    _target = point;
    UpdateRotation();
}

void HandAnimationModule::UpdatePointingMode(Vector3 point) {
    SetLookAtTarget(point);
    _pointing = true;
}

void HandAnimationModule::FinishPointingMode() {
    ResetLookAtTarget();
    _pointing = false;
}

void HandAnimationModule::UpdateRotation() {
    if (_chr->visualHoldModule.UpdatingRotation() || Time::Delta() == 0) return;
    Transform& model = animator->GetTransform();
    const float share = Time::Delta() * kTurnRate;
    if (_target && IsFree()) {
        // At 0.02 seconds a step the share is 0.4, so a 90 degree turn has roughly 54 left after
        // one step. Aiming works in world space, and the return below in local space, so that the
        // model follows the hand.
        model.SetRotation(LerpUnclamped(model.Rotation(), LookRotation(*_target - model.Position()), share));
    } else {
        model.SetLocalRotation(LerpUnclamped(model.LocalRotation(), _defaultRotation, share));
    }
}

bool HandAnimationModule::IsFree() const {
    return _released && _animEndtime < Time::Now();
}

float HandAnimationModule::CurrentLength() const {
    // Advances no time, but lets the animator take up a state just requested before its length is
    // read.
    animator->Update(0);
    return animator->CurrentState().length;
}

}  // namespace Varkel::Kolvark
