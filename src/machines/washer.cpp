/*
 * Runs a captured character through being pulled in, spun and thrown out. The _canSpin flag picks
 * the phase for each physics step: while it is false the head and limbs are drawn to their places,
 * and once EnterDuration has passed it turns true and holding the screen gathers spin time.
 * Reaching spinTime opens the lid and schedules two later actions, the throw and the hand-back,
 * both timed from that moment. The victim has to stay known until the hand-back, because the throw
 * still works on it.
 */
#include "machines/washer.h"

#include "characters/character/holdable_character.h"
#include "core/effects/reusable_group.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Washer, animator, openAnim, closeAnim, shakeAnim, idleAnim, tapNHold, vibration, spinEffect, shineEffect,
              headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos, handAfterPos, colliders, pullForce, spinTime,
              spinSpeed, acceleration, forceDelay, forcePos, force, EnterDuration, stunAfterApply, spinnerObject,
              distanceToTakeCharacter);

namespace {

constexpr int kDrumLayer = 1;

void PullToward(Rigidbody& body, const Transform& target, float gain) {
    // Replaces the velocity instead of adding to it, so the speed shrinks with the gap: a gain of
    // 10 gives 5 units a second at a distance of 0.5 and 1 at 0.1. It must be set again every step
    // to keep homing in.
    body.SetVelocity((target.Position() - body.Position()) * gain);
}

}  // namespace

void Washer::Init(const BaseComponent::InitArgs&) {
    _isEnabled = true;
}

void Washer::TakeOver() {
    Victim().ragdoll->SetEnabled(false);
    tapNHold->Play();
    SetWalls(false);
    // Enter measures against the same physics clock.
    _enterStartTime = Time::PhysicsNow();
}

void Washer::UpdateModes() {
    if (_canSpin) {
        Spin();
    } else {
        Enter();
    }
}

void Washer::Enter() {
    const CharacterBodyReferences& body = Victim().bodyReferences;
    const auto gain = static_cast<float>(pullForce);
    PullToward(body.Head(), *headPos, gain);
    PullToward(body.LeftLeg(), *leftLegPos, gain);
    PullToward(body.RightLeg(), *rightLegPos, gain);
    PullToward(body.Leftarm(), *leftArmPos, gain);
    PullToward(body.RightArm(), *rightArmPos, gain);
    if (Time::PhysicsNow() - _enterStartTime < EnterDuration) return;

    _canSpin = true;
    animator->Play(closeAnim);
    Sounds("lidClose").Play();
    SetWalls(true);
    spinEffect->Play();
    SoundPlayer().CharacterGrab().Play();
}

void Washer::Spin() {
    const float step = Time::PhysicsDelta();
    if (Pressed()) {
        _currentSpinSpeed += step * acceleration;
        _currentSpinTime += step;
        // Reaching the time ends the step here, before the head is pulled or turned again.
        if (_currentSpinTime >= spinTime) return Kill();
        Sounds("running").PlayOnce();
    } else {
        // Letting go slows the spin but keeps the time already gathered, so the player can pause
        // without losing progress.
        _currentSpinSpeed -= step * acceleration;
        Sounds("running").StopAll();
    }
    _currentSpinSpeed = Clamp(_currentSpinSpeed, 0.f, spinSpeed);
    Rigidbody& head = Victim().bodyReferences.Head();
    PullToward(head, *headPos, static_cast<float>(pullForce));
    head.SetAngularVelocity(GetTransform().Right() * _currentSpinSpeed);
}

/// Spin time gathers here too, by the frame, on top of what the physics steps add.
void Washer::NUpdate() {
    if (!_isEnabled || !_canSpin) return;
    if (Pressed()) {
        // Together with the physics share, one held second counts as about two, so a spinTime of 6
        // is reached in about 3 seconds. The limit itself is tested in Spin.
        _currentSpinTime += Time::Delta();
        animator->Play(shakeAnim, kDrumLayer);
        vibration->Play();
    } else {
        animator->Play(idleAnim, kDrumLayer);
    }
}

void Washer::Kill() {
    _canSpin = false;
    _isEnabled = false;
    animator->Play(openAnim);
    Sounds("lidOpen").Play();
    SoundPlayer().CharacterRelease().Play();
    SetWalls(false);
    vibration->Stop();
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::KeepHelper,
                             FatalityEndSequence::SlowDown::OnWin);
    // forceDelay has to be shorter than the end sequence's time, since GiveBack forgets the
    // character that Throw needs.
    Steps().DoAction([this] { Throw(); }, forceDelay);
    Steps().DoAction([this] { GiveBack(); }, fatalityEndSequence.time);
}

void Washer::Throw() {
    HoldableCharacter& victim = Victim();
    const CharacterBodyReferences& body = victim.bodyReferences;
    for (Rigidbody* part : {&body.Head(), &body.LeftLeg(), &body.RightLeg(), &body.Leftarm(), &body.RightArm()}) {
        // Normalizing gives each of these parts the same force whatever its distance; the hip gets
        // none of its own.
        part->AddForce(Normalize(forcePos->Position() - part->Position()) * force);
    }
    shineEffect->GetTransform().SetParent(&body.Hip().GetTransform(), Keep::Local);
    shineEffect->GetTransform().SetLocalPosition(kZero);
    shineEffect->Play();
    Detector().RemoveCharacter(victim);
    victim.Damage(1);
    LetGo(stunAfterApply);
}

void Washer::GiveBack() {
    animator->Play(closeAnim);
    _currentSpinTime = 0;
    spinEffect->Stop();
    tapNHold->Stop();
    animator->SetLayerWeight(kDrumLayer, 0);
    SetWalls(true);
    HandBack(TurnedBack(handAfterPos->Position()));
    ForgetCharacter();
}

void Washer::SetWalls(bool enabled) const {
    for (const Ref<Collider>& wall : colliders) wall->SetEnabled(enabled);
}

}  // namespace Varkel::Kolvark
