/*
 * Keeps the knife wheel going without a last knife, so the scene has no death by the wheel.
 * StartFatality dresses the second hand in the player's skin and starts the wheel and the knives;
 * Land refills the knives whenever they run out. FinishFatality stops the wheel, fixes the body in
 * place and leaves the return of the hand to the end sequence.
 */
#include "fatalities/stations/knives/knife_throw_endless.h"

#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "core/glue/engine_extensions.h"
#include "fatalities/props/knife.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(KnifeThrowEndless, wheelModule, knifeModule, afterHandPos, vibration);

void KnifeThrowEndless::Init(const BaseComponent::InitArgs&) {
    // The second hand is emptied here because StartFatality gives it a skin of its own.
    EngineExtensions::DestroyAllChildren(&handModule.secondHand->GetTransform());
}

void KnifeThrowEndless::NUpdate() {
    if (_isNUpdate) wheelModule.Update(*this);
}

void KnifeThrowEndless::StartFatality() {
    if (_isFinished) return;
    TakeFigure(HandAway::Hidden);
    wheelModule.WheelCollider->SetEnabled(false);
    wheelModule._canRotate = true;
    wheelModule._isCharacterOnWheel = true;
    StartKnives();
    handModule.secondHand->SetActive(true);
    auto& skin = *handModule.secondHand->GetComponent<SecondHandSkinManager>();
    skin.Init(Hand());
    // The animator belongs to the skin, so it can be fetched only after skin.Init.
    handModule.animator = skin.GetAnimator();
}

void KnifeThrowEndless::Bind(Knife& knife) {
    knife.Init(*this);
}

void KnifeThrowEndless::Land(Knife& knife, Transform&) {
    if (vibration) vibration->Play();
    knife.GetTransform().SetParent(knifeModule.throwedKnifeHolder.Get());
    // The refill must come before ReadyNextKnife, which needs a knife to ready. With three knives,
    // the third landing makes the next set.
    if (knifeModule._throwingKnifes.empty()) MakeKnives();
    ReadyNextKnife();
}

void KnifeThrowEndless::FinishFatality() {
    wheelModule._canRotate = false;
    Victim().Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
    // It hangs where the knife caught it.
    for (Muscle& muscle : Victim().ragdoll->puppet->Muscles()) muscle.body->SetKinematic(true);
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this] {
                                 HandBack(afterHandPos->GetPose());
                                 handModule.secondHand->SetActive(false);
                             });
    // Nothing sets this back to true, so wheelModule.Update does not run again for this station.
    _isNUpdate = false;
    wheelModule.WheelCollider->SetEnabled(true);
}

}  // namespace Varkel::Kolvark
