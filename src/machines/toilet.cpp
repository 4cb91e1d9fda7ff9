#include "machines/toilet.h"

#include "characters/character/holdable_character.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Toilet, hitSoundEffect, fatalityEndSoundEffect, miniGame, headPos, handPos, hitEffect, tapTapEffect,
              vibration, animator, hitAnim, distanceToTake, pullForce, tapcountToDieCharacter, stunAfterApply,
              colliders, distanceToPull);

namespace {

/// Shares of the way by which the head turns toward the bowl each step: while it is pulled in, and while it is held.
constexpr float kPullTurn = 0.07f;
constexpr float kHoldTurn = 0.01f;
/// Degrees within which the head counts as turned.
constexpr float kSettledAngle = 0.01f;
/// After the closing sequence, before the toilet takes another.
constexpr float kSecondsToRearm = 0.25f;
constexpr int kHitLayer = 0;

}  // namespace

void Toilet::PlayHitSoundEffect() {
    hitSoundEffect.SpawnItem(kZero, &GetTransform());
}

void Toilet::FUpdate() {
    if (_disabled) return;
    if (_hittingStarted) return HoldHead();
    if (!HasCharacter()) {
        // Only the first one listed is looked at.
        auto first = Detector().begin();
        if (first == Detector().end() || !(*first).Carrier()) return;
        TakeOver(*first);
    }
    PullIn();
}

/// The helper gives the hand its input back when the closing sequence lets it go.
void Toilet::TakeOver(HoldableCharacter& character) {
    SetCharacter(character);
    TakeFigure(HandAway::HiddenAfterHelper);
    HoldableCharacter::HoldLimbsOf(_stretched, character);
    _isRotationCorrect = false;
    SetColliders(false);
}

void Toilet::PullIn() {
    HoldableCharacter& victim = Victim();
    Rigidbody& head = victim.bodyReferences.Head();
    Pull(head, headPos->Position(), pullForce);
    head.SetRotation(SlerpUnclamped(head.Rotation(), headPos->Rotation(), kPullTurn));
    if (Distance(head.Position(), headPos->Position()) >= distanceToTake) return;

    victim.ragdoll->idleOverrideAnimation = victim.animationModule.struggleAnim;
    SetHandActive(false);
    tapTapEffect->Play();
    victim.PlayFace(victim.faceAnimationModule.sufferingAnim);
    SetColliders(true);
    _hittingStarted = true;
}

void Toilet::HoldHead() {
    Rigidbody& head = Victim().bodyReferences.Head();
    head.SetKinematic(false);
    head.SetVelocity(pullForce * Normalize(headPos->Position() - head.Position()));
    if (_isRotationCorrect) return;
    head.SetRotation(Slerp(head.Rotation(), headPos->Rotation(), kHoldTurn));
    _isRotationCorrect = Angle(GetTransform().Rotation(), headPos->Rotation()) <= kSettledAngle;
}

void Toilet::NUpdate() {
    if (!_hittingStarted) return;
    if (_previousInput.Tapped(Pressed())) Hit();
}

void Toilet::Hit() {
    animator->Play(hitAnim, kHitLayer, 0);
    hitEffect->Play();
    vibration->Play();
    PlayHitSoundEffect();
    if (++_tapCounter < tapcountToDieCharacter) return;

    _tapCounter = 0;
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
    Kill();
    tapTapEffect->Stop();
    fatalityEndSoundEffect.SpawnItem(kZero, &GetTransform());
}

void Toilet::Kill() {
    _disabled = true;
    _hittingStarted = false;
    // Its input comes back when the closing sequence lets the helper go.
    HandBack({handPos->Position(), Hand().GetTransform().Rotation()}, GiveBack::TheSight);
    HoldableCharacter& victim = Victim();
    Detector().RemoveCharacter(victim);
    victim.Damage(1);
    LetGo(stunAfterApply);
    HoldableCharacter::LetLimbsGo(_stretched);
    Frames().DoAction(
        [this] {
            ForgetCharacter();
            _disabled = false;
        },
        fatalityEndSequence.time + kSecondsToRearm);
}

void Toilet::OnDestroy() {
    HoldableCharacter::LetLimbsGo(_stretched);
    Station::OnDestroy();
}

void Toilet::SetColliders(bool enabled) const {
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(enabled);
}

}  // namespace Varkel::Kolvark
