/*
 * Takes a carried figure, pins its head and limbs, and turns pressing time into a push that ends
 * in the kill. The physics step looks for the figure and pulls the limbs, while the frame update
 * reads the press and raises the shared _currentImpulsion that shifts the pins. Kill() hands over
 * to the end sequence, whose callback GiveBack() returns the hand and retires the machine.
 */
#include "machines/grinder.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Grinder, miniGameHelper, headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos, characterPushPos,
              afterHandPos, tapAndHoldEffect, vibration, animator, stabil, working, pullForce,
              impulsionToSufferCharacter, inpulsionSpeed, maxInpulsion, distanceToTake, pushForce);

void Grinder::Init(const BaseComponent::InitArgs&) {
    _lastInput = true;
}

void Grinder::FUpdate() {
    if (_stopped || !Enabled()) return;
    if (HasCharacter()) return Hold();

    // Only the first one listed is looked at. Once nobody is listed, nobody stays a candidate: else a figure that
    // had once passed through would be taken wherever the hand grabbed it.
    auto first = Detector().begin();
    _candidate = first == Detector().end() ? nullptr : &*first;
    if (_candidate && _candidate->Carrier()) TakeOver();
}

void Grinder::TakeOver() {
    SetCharacter(*_candidate);
    tapAndHoldEffect->Play();
    TakeFigure(HandAway::Hidden);
    _lastInput = false;
}

// The speed grows with the distance left: at pullForce 5, a limb 0.1 from its pin gets a speed of
// 0.5 and slows as it nears. Setting the velocity outright replaces whatever the limb had.
void Grinder::Hold() const {
    const CharacterBodyReferences& body = Victim().bodyReferences;
    const auto pin = [this](Rigidbody& limb, const Transform& target) {
        limb.SetVelocity(pullForce * (target.Position() + target.Forward() * _currentImpulsion - limb.Position()));
    };
    pin(body.Head(), *headPos);
    pin(body.LeftLeg(), *leftLegPos);
    pin(body.RightLeg(), *rightLegPos);
    pin(body.Leftarm(), *leftArmPos);
    pin(body.RightArm(), *rightArmPos);
}

void Grinder::NUpdate() {
    if (_stopped || !HasCharacter()) return;
    HoldableCharacter& victim = Victim();
    if (Pressed()) {
        // Letting go does not lower the push. With a gain of 1 a second, a threshold of 2 and a
        // maximum of 5, suffering shows after two seconds of pressing and the kill comes after
        // five, pauses not counted.
        _currentImpulsion += inpulsionSpeed * Time::Delta();
        if (_currentImpulsion > impulsionToSufferCharacter) {
            victim.PlayFace(victim.faceAnimationModule.sufferingAnim);
            animator->Play(working);
            if (!_lastInput) vibration->Play();
            _lastInput = true;
        }
    } else {
        if (_lastInput) vibration->Stop();
        _lastInput = false;
        animator->Play(stabil);
        victim.PlayFace(victim.faceAnimationModule.scarredAnim);
    }
    // Checked on released frames too, so a maxInpulsion of 0 kills in the first frame after the
    // take-over.
    if (_currentImpulsion < maxInpulsion) return;
    Kill();
    // The figure stays set until GiveBack(), so without this the limbs would still be pulled and
    // the push could kill again.
    _stopped = true;
}

void Grinder::Kill() {
    HoldableCharacter& victim = Victim();
    Puppet& puppet = *victim.ragdoll->puppet;
    puppet.TargetRoot().SetPose(characterPushPos->GetPose());
    puppet.GetSceneObject().SetActive(false);
    victim.ragdoll->SetEnabled(false);
    if (Animator* rig = puppet.TargetAnimator()) rig->SetEnabled(true);
    victim.animationModule.PlayAnim(victim, victim.animationModule.grinderAnim);
    Detector().RemoveCharacter(victim);
    // The sequence gives the level back as it ends, and the hand follows.
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this] { GiveBack(); });
    _currentImpulsion = 0;
    tapAndHoldEffect->Stop();
    vibration->Stop();
    animator->SetEnabled(false);
}

void Grinder::GiveBack() {
    HandBack(TurnedBack(afterHandPos->Position()));
    // A figure already at zero health is not killed a second time.
    if (Victim().CurrentHealth() != 0)
        Victim().DieInternal(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
    SetEnabled(false);
    ForgetCharacter();
}

}  // namespace Varkel::Kolvark
