/*
 * Pins the character's hip in place while the hand keeps the head, adds up pressing time and cuts
 * the figure in two when there is enough of it. BeginUse starts one routine that carries the hip
 * to its place and another that runs NUpdate, which moves the weapon in and out and calls Saw in
 * between, once the rise has ended. Saw leads to Cut, while a lost character leads to GiveUp. Both
 * let go of a character that is still there and call FinishUsing, and the routines stop when the
 * level is given back.
 */
#include "hand/weapons/power_ups/chainsaw_power_up.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "control/controls.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {
namespace {

/// The saws' fallback: a plane across the torso's own mesh, which is modelled so that this lies inside it.
const Plane kTorsoPlane = Plane::FromNormalAndPoint({0, 0, 1}, {0, 0, 2.68f});

}  // namespace

VARKEL_FIELDS(ChainsawPowerUp, weapon, animation, secondHandModule, hipPosition, movementEnd, cutDuration,
              chainsawEffect, effectEndProgress, effectStartProgress);
VARKEL_FIELDS(ChainsawPowerUp::AnimationModule, animator);

void ChainsawPowerUp::BeginUse() {
    HideHandUntilTheEnd();  // The scene's own arm comes in, and the figure hangs where it is held.
    secondHandModule.Init(Helper().GetTransform(), *weapon);
    _updateRoutine.Stop();
    _updateRoutine = Frames().DoRoutine([this] { NUpdate(); });
    _cumulativeTime = 0;
    _riseEnd = false;
    _inputReleased = false;

    HoldableCharacter& character = Victim();
    Rigidbody& hip = character.bodyReferences.Hip();
    _hipStartPose = hip.GetPose();
    // Kinematic, so that UpdateHip places the hip and physics does not pull it away. Cut and
    // GiveUp have to undo this.
    hip.SetKinematic(true);
    HoldableCharacter::HoldLimbsOf(_stretched, character);
    CharacterCutter::GetOrCreate(character).SwitchToCutMode(this, /*showBones=*/false);
    _hipRoutine = Steps().DoRoutine([this](float progress) { UpdateHip(progress); }, RiseDuration);
    GripByTheHead();
}

void ChainsawPowerUp::UpdateHip(float progress) {
    Rigidbody& hip = Victim().bodyReferences.Hip();
    // The target is read anew at each step, so the hip still arrives if hipPosition moves with its
    // parent meanwhile.
    hip.MovePosition(_hipStartPose.position + (hipPosition->Position() - _hipStartPose.position) * progress);
    hip.MoveRotation(SlerpUnclamped(_hipStartPose.rotation, hipPosition->Rotation(), progress));
}

void ChainsawPowerUp::RiseEnd() {
    _riseEnd = true;
    ShowHint(true);
}

void ChainsawPowerUp::NUpdate() {
    // Cut kills the character itself, so a death after FinishUsing is expected; without the first
    // test it would lead to GiveUp on the next update.
    if (!IsFinishing() && IsCharacterLost()) return GiveUp();
    switch (secondHandModule.CurrentState()) {
        case SecondHandModule::State::Entering:
        case SecondHandModule::State::Exiting: return secondHandModule.UpdateWeaponPosition(GetControls().Input());
        case SecondHandModule::State::Playing:
            if (_riseEnd) Saw();
            return;
        case SecondHandModule::State::Idle: return;
    }
}

void ChainsawPowerUp::Saw() {
    if (!Pressed()) {
        SetEffectEnabled(false);
        _inputReleased = true;
        return;
    }
    if (!_inputReleased) return;  // The touch that chose the power-up is not a cut.
    // Time counts only while pressed, so lifting the finger pauses the cut without losing
    // progress.
    _cumulativeTime += Time::Delta();
    const float progress = Progress();
    // With the default values the effect runs from 0.5 to 1.875 seconds of the 2.5.
    SetEffectEnabled(effectStartProgress < progress && progress < effectEndProgress);
    // Tested before the weapon is moved, so that it is never placed beyond movementEnd.
    if (_cumulativeTime > cutDuration) return Cut();
    const Vector3 start = secondHandModule.startPos;
    weapon->SetPosition(secondHandModule.LocalToWorld(start + (movementEnd - start) * progress));
}

void ChainsawPowerUp::Cut() {
    ShowHint(false);
    secondHandModule.Exit();
    const Vector3 a = secondHandModule.LocalToWorld(secondHandModule.startPos);
    const Vector3 b = secondHandModule.LocalToWorld(movementEnd);
    // The plane holds both the cut line and the helper's forward direction. A line along x with
    // forward along z gives the normal (0, -1, 0), a level cut.
    const Plane plane = Plane::FromNormalAndPoint(Normalize(Cross(b - a, Helper().GetTransform().Forward())), b);

    HoldableCharacter& character = Victim();
    Rigidbody& hip = character.bodyReferences.Hip();
    // The cut may yield no piece; the hip is released either way.
    if (Rigidbody* piece = CharacterCutter::GetOrCreate(character).Cut2Pieces(plane, hip, kTorsoPlane))
        piece->SetKinematic(false);
    hip.SetKinematic(false);
    HoldableCharacter::LetLimbsGo(_stretched);
    FinishUsing();
    SetEffectEnabled(false);
    character.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
}

/// Whatever took the character, there is nothing left to saw.
void ChainsawPowerUp::GiveUp() {
    ShowHint(false);
    SetEffectEnabled(false);
    // A routine still running would go on moving the hip after its release.
    _hipRoutine.Stop();
    if (HasCharacter()) {
        Victim().bodyReferences.Hip().SetKinematic(false);
        HoldableCharacter::LetLimbsGo(_stretched);
        // Only a living character gets its normal body back; a dead one stays as it is.
        if (!Victim().IsDead()) CharacterCutter::GetOrCreate(Victim()).SwitchToNormalMode(this);
    }
    secondHandModule.Exit();
    Hand().ReleaseObject();
    FinishUsing();
}

Animator* ChainsawPowerUp::GetAnimator() {
    return animation.animator.Get();
}

void ChainsawPowerUp::SetEffectEnabled(bool enabled) {
    // Saw calls this on every update, so an unchanged state returns early and the effect is not
    // restarted each time.
    if (!chainsawEffect || _effectEnabled == enabled) return;
    _effectEnabled = enabled;
    if (enabled) {
        chainsawEffect->Play();
    } else {
        chainsawEffect->Stop();
    }
}

}  // namespace Varkel::Kolvark
