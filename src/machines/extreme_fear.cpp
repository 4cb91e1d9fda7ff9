/*
 * Runs a four-state loop: a living figure carried into the trigger wakes it, taps raise a progress
 * value, and full progress starts the timed kill, after which it sleeps again. Frame updates
 * choose the victim and read taps, while physics updates move the hand's body toward the pose last
 * set. The two halves meet in the steering's arrival flags, so the kill waits until the hand has
 * caught up with the progress. The kill itself is a set of delayed actions counted from the drop,
 * and one of them outlives the return to sleep.
 */
#include "machines/extreme_fear.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/terrifying_object.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/muscle.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ExtremeFear::HandPlaceModule, moveSpeed, rotationSpeed);
VARKEL_FIELDS(ExtremeFear, miniGameHelper, handPlaceModule, terrifyingObject, trigger, initialHandPose, finalHandPose,
              victimPose, progressSpeed, duration, fearDelay, terrifyingObjectDisappearDelay, fearShake, tapEffect,
              fearEffect, fearEffectDuration);

namespace {

/// The animator layer whose weight the cowering figure gives up.
constexpr int kOverlayLayer = 1;

}  // namespace

void ExtremeFear::Init(const BaseComponent::InitArgs&) {
    PrepareTrigger();
    terrifyingObject->GetSceneObject().SetActive(false);
    if (tapEffect) tapEffect->StopImmediately();
    _state = State::Sleep;
}

void ExtremeFear::PrepareTrigger() {
    // The collider is on another object, so its contacts reach the station through this listener,
    // which passes them on to the detector.
    trigger->GetSceneObject().AddComponent<TriggerCallbacks>().listener = this;
}

void ExtremeFear::TriggerEnter(TriggerCallbacks&, Collider& other) {
    Detector().OnTriggerEnter(other);
}

void ExtremeFear::TriggerExit(TriggerCallbacks&, Collider& other) {
    Detector().OnTriggerExit(other);
}

Pose ExtremeFear::LocalPoseToWorldPose(const Pose& local) const {
    const Transform& space = GetTransform();
    // Normalizing keeps the result a unit rotation even when the local one, set as a field or
    // blended between two poses, is not quite one.
    return {space.TransformPoint(local.position), Normalize(space.Rotation() * local.rotation)};
}

// Each frame.

void ExtremeFear::NUpdate() {
    if (_state == State::Sleep) {
        if (HoldableCharacter* victim = FindVictim()) {
            _state = State::Prepare;
            Prepare(*victim);
            Aux(kTv).PlayOnce();
        }
    } else if (_state == State::ListenInput) {
        if (HasInput()) Progress();
        // Both tests are needed. The tap that fills the progress also sets a new target and so
        // clears the arrival flags, which puts the kill off until a physics step finds the hand in
        // place.
        if (Approximately(_progress, 1) && handPlaceModule.TargetReached()) StartKill();
    }
}

void ExtremeFear::FUpdate() {
    if (_state == State::Prepare) {
        handPlaceModule.Progress();
        if (handPlaceModule.TargetReached()) {
            _state = State::ListenInput;
            if (tapEffect) tapEffect->Play();
        }
    } else if (_state == State::ListenInput) {
        handPlaceModule.Progress();
    }
}

HoldableCharacter* ExtremeFear::FindVictim() {
    // Takes the first match in the detector's order, not the nearest. A figure that lies in the
    // trigger without being carried does not wake the station.
    for (HoldableCharacter& character : Detector()) {
        if (!character.IsDead() && character.Carrier()) return &character;
    }
    return nullptr;
}

void ExtremeFear::Prepare(HoldableCharacter& victim) {
    // A fright still waiting to go would vanish from under the new victim.
    _pendingHide.Stop();
    _progress = 0;
    _victim = victim;
    SetCharacter(victim);
    Helper().SetActive(*this, true, false);
    Hand().SetInputHandlingDisabled(true);
    // The steering must have its hand before the next physics step, which reads the body through
    // it.
    handPlaceModule.InitWithHand(Hand());
    handPlaceModule.SetTargetPose(LocalPoseToWorldPose(initialHandPose));
    terrifyingObject->GetSceneObject().SetActive(true);
    terrifyingObject->Prepare();
}

void ExtremeFear::Progress() {
    // At a speed of 0.05 a full run takes twenty taps; the clamp keeps further taps at 1.
    _progress = Clamp(_progress + progressSpeed, 0.0f, 1.0f);
    UpdateHandPoseWithProgress();
    terrifyingObject->UpdateProgress(_progress);
}

// Blends from the two fixed poses rather than from where the hand is now, so quick taps that
// outrun the hand add up to the right target.
void ExtremeFear::UpdateHandPoseWithProgress() {
    const Pose local{Lerp(initialHandPose.position, finalHandPose.position, Clamp01(_progress)),
                     Lerp(initialHandPose.rotation, finalHandPose.rotation, _progress)};
    handPlaceModule.SetTargetPose(LocalPoseToWorldPose(local));
}

// The kill.

void ExtremeFear::StartKill() {
    _state = State::Kill;
    DisableHand();
    PrepareVictim();
    if (tapEffect) tapEffect->StopImmediately();
    // The three delays count from the drop. With a fear delay of 3, a duration of 5 and a
    // disappear delay of 1, the fright strikes at 3 seconds, death comes at 5 and the fright is
    // hidden at 6. The station is asleep again from 5, so the last action is kept to let a new
    // victim cancel it.
    Frames().DoAction([this] { Fear(); }, fearDelay);
    Frames().DoAction([this] { FinishFatality(); }, duration);
    _pendingHide =
        Frames().DoAction([this] { DeactivateTerrifyingObject(); }, terrifyingObjectDisappearDelay + duration);
    SoundPlayer().CharacterGrab().Play();
    Aux(kUcmasesi).PlayOnce();
}

void ExtremeFear::DisableHand() {
    TakeFigure(HandAway::Hidden);
}

void ExtremeFear::PrepareVictim() {
    HoldableCharacter& victim = *_victim;
    victim.SwitchMode(HoldableCharacter::Mode::Busy);
    // The speed gained while being carried would otherwise go on moving the figure away from its
    // new place.
    ResetVictimVelocities();
    const Pose pose = LocalPoseToWorldPose(victimPose);
    victim.bodyReferences.Hip().SetPosition(pose.position);
    victim.ragdoll->SetCharacterCurrentRotation(pose.rotation);
    // Stays in force until the death clears it.
    victim.ragdoll->idleOverrideAnimation = victim.animationModule.extremeFearAnim;
    victim.GetAnimator().SetLayerWeight(kOverlayLayer, 0);
}

void ExtremeFear::ResetVictimVelocities() const {
    for (const Muscle& muscle : _victim->ragdoll->puppet->Muscles()) {
        if (!muscle.body) continue;
        muscle.body->SetVelocity(kZero);
        muscle.body->SetAngularVelocity(kZero);
    }
}

void ExtremeFear::Fear() {
    terrifyingObject->Fear();
    fearShake.Play(Player());
    fearEffect->Play();
    Frames().DoAction([this] { StopFearEffect(); }, fearEffectDuration);
    Aux(kFearsesi).Play();
    Aux(kCiglik).Play();
    // Ends the flight sound that the drop started.
    Aux(kUcmasesi).StopAll();
}

void ExtremeFear::StopFearEffect() const {
    fearEffect->StopImmediately();
}

void ExtremeFear::FinishFatality() {
    _victim->Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
    _victim->ragdoll->idleOverrideAnimation = {};
    HandBack();
    // From here the next frame looks for a victim again; the body left behind is passed over
    // because it is dead.
    _state = State::Sleep;
    Aux(kTv).StopAll();
}

void ExtremeFear::DeactivateTerrifyingObject() const {
    terrifyingObject->GetSceneObject().SetActive(false);
}

// The hand's steering.

void ExtremeFear::HandPlaceModule::SetTargetPose(const Pose& pose) {
    _targetPose = pose;
    _inPosition = _inRotation = false;
}

void ExtremeFear::HandPlaceModule::PlaceImmediately(const Pose& pose) {
    _targetPose = pose;
    _character->Body().SetPose(pose);
    _inPosition = _inRotation = true;
}

void ExtremeFear::HandPlaceModule::Progress() {
    ProgressPosition();
    ProgressRotation();
}

void ExtremeFear::HandPlaceModule::ProgressPosition() {
    Rigidbody& body = _character->Body();
    if (Approximately(body.Position(), _targetPose.position)) {
        _inPosition = true;
        return;
    }
    body.MovePosition(MoveTowards(body.Position(), _targetPose.position, moveSpeed * Time::PhysicsDelta()));
}

void ExtremeFear::HandPlaceModule::ProgressRotation() {
    Rigidbody& body = _character->Body();
    if (Approximately(body.Rotation(), _targetPose.rotation)) {
        _inRotation = true;
        return;
    }
    body.MoveRotation(RotateTowards(body.Rotation(), _targetPose.rotation, rotationSpeed * Time::PhysicsDelta()));
}

}  // namespace Varkel::Kolvark
