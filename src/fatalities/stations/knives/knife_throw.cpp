/*
 * Plays a knife-throwing scene around a spinning wheel that can end in two ways. StartFatality
 * sets the wheel turning and brings in the second hand in place of the player's; Land readies the
 * next knife or, with none left, hands the killing to the wheel. FinishFatality asks knifeModule
 * which death it was and chains two delayed steps, the end sequence first and EndOfTheSickness
 * after it. A death by the wheel adds ThrowOffTheWheel and EnemyThrowUpDeath to that chain.
 */
#include "fatalities/stations/knives/knife_throw.h"

#include "characters/character/facial_features.h"
#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/knife.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(KnifeThrow, throwUpTime, wheelModule, knifeModule, afterHandPos, throwUpEffect);

void KnifeThrow::Init(const BaseComponent::InitArgs&) {
    handModule.secondHand->SetActive(false);
}

void KnifeThrow::StartFatality() {
    if (_isFinished) return;
    TakeFigure(HandAway::Shown);
    wheelModule._canRotate = true;
    wheelModule._isCharacterOnWheel = true;
    wheelModule.time = 0;
    Victim().PlayFace(Victim().faceAnimationModule.scarredAnim);
    StartKnives();
    handModule.secondHand->SetActive(true);
    // The player's hand is only made invisible here, not switched off; FinishFatality shows it
    // again when the end sequence begins.
    Hand().SetHandVisible(false);
}

void KnifeThrow::Bind(Knife& knife) {
    knife.Init(*this);
}

void KnifeThrow::Land(Knife& knife, Transform&) {
    knife.GetTransform().SetParent(knifeModule.throwedKnifeHolder.Get());
    // As long as knives are listed, a landing just readies the next one. The landing that finds
    // the list empty speeds up the wheel and marks the death as the wheel's, which FinishFatality
    // later reads.
    if (!knifeModule._throwingKnifes.empty()) return ReadyNextKnife();
    wheelModule._isEnemyKillRotate = true;
    wheelModule.wheelRotateSpeed = wheelModule.wheelKillEnemyRotateSpeed;
    knifeModule._isCharacterDieByWheel = true;
}

void KnifeThrow::FinishFatality() {
    const bool byTheWheel = knifeModule.IsCharacterDieByWheel();
    wheelModule._canRotate = false;
    handModule.secondHand->SetActive(false);
    if (byTheWheel) ThrowOffTheWheel();
    // With an end sequence time of 2 and a throwUpTime of 4, a victim of the wheel starts being
    // sick after 2 seconds and dies after 6, while one struck by a knife dies after 2.
    Steps().DoAction(
        [this, byTheWheel] {
            if (byTheWheel) EnemyThrowUpDeath();
            // The helper never knew the hand, which had let go before it was switched on: the sequence's end gives
            // the hand its input back.
            fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                                     FatalityEndSequence::SlowDown::OnWin,
                                     [this] { Hand().SetInputHandlingDisabled(false); });
            Hand().SetHandVisible(true);
            Steps().DoAction([this, byTheWheel] { EndOfTheSickness(byTheWheel); }, byTheWheel ? throwUpTime : 0);
        },
        fatalityEndSequence.time);
}

void KnifeThrow::ThrowOffTheWheel() {
    wheelModule._isCharacterOnWheel = false;
    const CharacterBodyReferences& body = Victim().bodyReferences;
    const Vector3 fall = Victim().GetTransform().Forward() * wheelModule.forwardFallForce;
    // Each of the five parts gets the whole impulse, so a forwardFallForce of 10 pushes the body
    // with 50 in all.
    for (Rigidbody* limb : {&body.Head(), &body.Leftarm(), &body.RightArm(), &body.LeftLeg(), &body.RightLeg()}) {
        limb->AddForce(fall, ForceMode::Impulse);
    }
}

void KnifeThrow::EnemyThrowUpDeath() {
    HoldableCharacter& victim = Victim();
    if (throwUpEffect) {
        if (const auto* face = victim.GetComponent<FacialFeatures>(); face && face->mouth) {
            throwUpEffect->GetTransform().SetParent(face->mouth.Get(), Keep::Local);
            throwUpEffect->GetTransform().SetLocalPosition(kZero);
            throwUpEffect->GetTransform().SetLocalRotation(kIdentity);
        }
        throwUpEffect->Play();
    }
    // The puppet and the ragdoll go off before the animator comes on, so that physics does not
    // fight the animation for the same body. EndOfTheSickness undoes all three.
    victim.ragdoll->puppet->GetSceneObject().SetActive(false);
    victim.ragdoll->SetEnabled(false);
    victim.GetAnimator().SetEnabled(true);
    victim.animationModule.PlayAnim(victim, victim.animationModule.kusmaAnim);
}

void KnifeThrow::EndOfTheSickness(bool sick) {
    HoldableCharacter& victim = Victim();
    if (throwUpEffect) throwUpEffect->Stop();
    // A victim of a knife never left its ragdoll, so there is nothing to restore before it dies.
    if (sick) {
        victim.ragdoll->puppet->GetSceneObject().SetActive(true);
        victim.ragdoll->SetEnabled(true);
        victim.GetAnimator().SetEnabled(false);
    }
    victim.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
    PlaceHand(afterHandPos->GetPose());
    SetHandActive(true);
}

}  // namespace Varkel::Kolvark
