/*
 * Stages knife throwing at a figure tied to a stick, with melons to be hit before the head.
 * StartFatality puts a melon on each spot and starts the knives; Aim picks the target from the
 * melons still whole, and Land keeps the supply of knives going. NUpdate pulls the body to the
 * stick for as long as there is a character. FinishFatality kills and freezes the figure at once,
 * but delays the end sequence and the return of the player's hand.
 */
#include "fatalities/stations/knives/knife_throw_watermelon.h"

#include <stdexcept>

#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/knife.h"
#include "fatalities/stations/knives/watermelon.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(KnifeThrowWatermelon::StickModule, rope, stickCollider, pullForce, headPos, leftArmPos, rightArmPos,
              leftLegPos, rightLegPos);
VARKEL_FIELDS(KnifeThrowWatermelon::WatermelonKnifeModule, knifeTargetList, headTarget);
VARKEL_FIELDS(KnifeThrowWatermelon::WatermelonModule, watermelon, watermelonTargets);
VARKEL_FIELDS(KnifeThrowWatermelon, hitEffect, stickModule, knifeModule, watermelonModule);

void KnifeThrowWatermelon::OnAfterDeserialize() const {
    // A knife aims at the target of the first whole melon.
    if (knifeModule.knifeTargetList.size() < watermelonModule.watermelonTargets.size()) {
        throw std::invalid_argument("the knife-throwing stick needs a knife target for each melon");
    }
}

void KnifeThrowWatermelon::Init(const BaseComponent::InitArgs&) {
    handModule.secondHand->SetActive(false);
}

void KnifeThrowWatermelon::NUpdate() {
    if (!HasCharacter()) return;
    // The pull is renewed at each update, since the figure is still a ragdoll and would otherwise
    // sag away from the stick.
    PinFigure(Victim().bodyReferences, {.head = stickModule.headPos,
                                        .leftArm = stickModule.leftArmPos,
                                        .rightArm = stickModule.rightArmPos,
                                        .leftLeg = stickModule.leftLegPos,
                                        .rightLeg = stickModule.rightLegPos,
                                        .pullFactor = stickModule.pullForce});
}

void KnifeThrowWatermelon::StartFatality() {
    if (_isFinished) return;
    TakeFigure(HandAway::Shown);
    Hand().SetHandVisible(false);
    stickModule.rope->SetActive(true);
    stickModule.stickCollider->SetEnabled(false);
    WatermelonModule& melons = watermelonModule;
    // The list is rebuilt in the order of watermelonTargets, because Aim uses a melon's index to
    // find its knife target. It is complete before the knives start.
    melons.watermelonList.clear();
    for (const Ref<Transform>& spot : melons.watermelonTargets) {
        melons.watermelonList.emplace_back(Instantiate(*melons.watermelon, spot.Get()));
    }
    StartKnives();
    handModule.secondHand->SetActive(true);
}

void KnifeThrowWatermelon::Bind(Knife& knife) {
    knife.Init(*this);
}

Transform& KnifeThrowWatermelon::Aim() {
    const auto& melons = watermelonModule.watermelonList;
    for (size_t i = 0; i < melons.size(); ++i) {
        // With three melons and only the first one hit, the loop stops at index 1 and returns the
        // second knife target. Once all are hit, or if there are none, the head is the target.
        if (!melons[i]->IsHit()) return *knifeModule.knifeTargetList.at(i);
    }
    return *knifeModule.headTarget;
}

void KnifeThrowWatermelon::Land(Knife& knife, Transform& target) {
    // The knife becomes a child of what it struck, so it moves along with it.
    knife.GetTransform().SetParent(&target);
    if (knifeModule._throwingKnifes.empty()) MakeKnives();
    ReadyNextKnife();
}

void KnifeThrowWatermelon::EnemyKnifeDeath() {
    // The base class deals with the death first; the effect is an optional extra on top.
    KnifeThrowing::EnemyKnifeDeath();
    if (hitEffect) hitEffect->Play();
}

void KnifeThrowWatermelon::FinishFatality() {
    // The figure dies now, but the end sequence waits: nothing is left to throw at meanwhile.
    ShowHint(false);
    handModule.secondHand->SetActive(false);
    Victim().Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
    // Freezing the puppet after the death keeps the body in its pose on the stick instead of
    // letting it go limp.
    Victim().ragdoll->puppet->SetFrozen(true);
    // With an end sequence time of 2, the player's hand becomes visible 2 seconds after the death,
    // but it takes input again only from the sequence's callback.
    Steps().DoAction(
        [this] {
            // The helper never knew the hand, which had let go before it was switched on.
            fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                                     FatalityEndSequence::SlowDown::OnWin,
                                     [this] { Hand().SetInputHandlingDisabled(false); });
            Hand().SetHandVisible(true);
        },
        fatalityEndSequence.time);
}

}  // namespace Varkel::Kolvark
