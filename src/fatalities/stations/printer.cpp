/*
 * Pulls the character's head to a mark, counts taps against it and then damages the character and
 * shuts the lid. DuringFatality works in two phases divided by _hittingStarted: first the head is
 * drawn in, then it is held while CheckInput, polled each frame since Init, turns taps into Hit.
 * The last tap sets _isFinished, which FinishCondition reports, which marks the station spent and
 * which stops StartFatality from running again.
 */
#include "fatalities/stations/printer.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "control/extra_reusable_items.h"
#include "core/effects/particle_effect.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark::Printer {

VARKEL_FIELDS(Printer, tapCountToDieCharacter, animator, hitAnim, closeAnim, hitEffect, tapTapEffect, scanFaceEffect,
              printPaperEffectParent, printPaperLastHitEffectParent, vibration, distanceToTake, pullForce,
              closePrinterPullForce, headPos, handPos, printerCollider, colliders, stunAfterApply);

namespace {

/// Shares of the way to its mark that the head turns in a step: while it is pulled in, and once it is held.
constexpr float kTurnWhilePulled = 0.07f;
constexpr float kTurnWhileHeld = 0.01f;
/// The share of the end sequence after which the lid shuts.
constexpr float kCloseAt = 0.8f;

}  // namespace

void Printer::Init(const BaseComponent::InitArgs&) {
    // The handle is kept so that FinishFatality can stop the polling; nothing else here starts it
    // again.
    _updateRoutine = Frames().DoRoutine([this] { CheckInput(); });
}

void Printer::StartFatality() {
    if (_isFinished) return;
    TakeFigure(HandAway::HiddenAfterHelper);
    if (handPos) PlaceHand(handPos->GetPose());
    _isRotationCorrect = false;
    if (printerCollider) printerCollider->SetEnabled(false);
}

void Printer::DuringFatality() {
    if (!HasCharacter()) return;
    HoldableCharacter& victim = Victim();
    Rigidbody& head = victim.bodyReferences.Head();
    if (_hittingStarted) {
        head.SetKinematic(false);
        // The speed is pullForce whatever the distance: at 5, the head moves at 5 units a second
        // whether it is 0.4 or 0.1 from its mark. The body is made non-kinematic first so that the
        // velocity takes effect.
        head.SetVelocity(Normalize(headPos->Position() - head.Position()) * pullForce);
        head.SetRotation(Slerp(head.Rotation(), headPos->Rotation(), kTurnWhileHeld));
        return;
    }
    Pull(head, headPos->Position(), pullForce);
    // Each step removes 7 percent of the remaining turn, so about half of it is left after 10
    // steps.
    head.SetRotation(SlerpUnclamped(head.Rotation(), headPos->Rotation(), kTurnWhilePulled));
    if (Distance(head.Position(), headPos->Position()) >= distanceToTake) return;
    victim.ragdoll->idleOverrideAnimation = victim.animationModule.struggleAnim;
    if (tapTapEffect) tapTapEffect->Play();
    victim.PlayFace(victim.faceAnimationModule.sufferingAnim);
    // Opens the way for taps, and sends later steps to the holding branch above, so the face and
    // the tap effect start only once.
    _hittingStarted = true;
}

void Printer::CheckInput() {
    if (_hittingStarted && Tapped()) Hit();
}

void Printer::Hit() {
    if (animator) animator->Play(hitAnim, 0, 0);
    if (hitEffect) hitEffect->Play();
    PlayHitSoundEffect();
    if (vibration) vibration->Play();
    if (auto* copies = Victim().GetComponent<ExtraReusableItems>()) {
        // The counter has not yet been raised for this tap. With 5 taps to die, taps 1 to 4 see 0
        // to 3 and print ordinary copies; the fifth sees 4 and prints the last one.
        if (_tapCounter < tapCountToDieCharacter - 1) {
            copies->fotokopi.SpawnItem(kZero, printPaperEffectParent.Get());
        } else {
            copies->fotokopiLastHit.SpawnItem(kZero, printPaperLastHitEffectParent.Get());
        }
    }
    if (++_tapCounter < tapCountToDieCharacter) return;
    // TapCounter reads 0 again after the final tap, so use IsSpent to tell whether the station is
    // done.
    _tapCounter = 0;
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
    if (tapTapEffect) tapTapEffect->Stop();
    _isFinished = true;
}

void Printer::FinishFatality() {
    _hittingStarted = false;
    if (printerCollider) printerCollider->SetEnabled(true);
    HoldableCharacter& victim = Victim();
    victim.Damage(1);
    // A character may survive the damage, and then its head gets no push. For a dead one, a force
    // of 50 acts along both the station's right and up axes, about 71 in all on the diagonal.
    if (victim.IsDead()) {
        const Transform& station = GetTransform();
        victim.bodyReferences.Head().AddForce(closePrinterPullForce * (station.Right() + station.Up()));
    }
    LetGo(stunAfterApply);
    _updateRoutine.Stop();
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::Always, [this] { HandBack(); });
    // For an end sequence of 2 seconds, the lid shuts at 1.6.
    Steps().DoAction([this] { ClosePrinter(); }, kCloseAt * fatalityEndSequence.time);
}

// Plays the closing animation without touching the station's state, so it neither ends the
// fatality nor stops the taps.
void Printer::ClosePrinter() {
    Log::Info("Close printer");
    if (animator) animator->Play(closeAnim);
}

}  // namespace Varkel::Kolvark::Printer
