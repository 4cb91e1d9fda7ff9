/*
 * Plays the lion's side of the tearing: it idles, laughs when the hand starts, and takes the torso
 * when the resistance ends. FinishFatality then sets up the whole finale at once, as delayed
 * actions for the death, the plate and three more strikes, and leaves the return of the hand to
 * the end sequence's callback.
 */
#include "fatalities/stations/lion.h"

#include "characters/character/holdable_character.h"
#include "control/extra_reusable_items.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Lion, grabModule, holdModule, demonModule, characterKillDelay, col, afterHandPos, oneTime, endEffect,
              boneEffectParent, tuzEffect, endVibration, plane, planeShowDelay);

namespace {

/// Seconds after the kill at which the lion strikes again: with salt, with a roar and with the bones.
constexpr float kSaltAt = 1, kRoarAt = 4.26f, kBonesAt = 6.05f;

}  // namespace

void Lion::Init(const BaseComponent::InitArgs&) {
    demonModule.PlayAnimation(demonModule.idle);
}

void Lion::StartFatality() {
    // A finished lion refuses to start again only while oneTime is set.
    if (_isFinished && oneTime) return;
    StartByHand(grabModule, *col);
    demonModule.PlayAnimation(demonModule.laugh);
}

void Lion::OnHit() {
    ReleaseSelected();
    Sounds("swingLimb").Play();
}

void Lion::OnResistEnd() {
    TakeTorso(holdModule, 0, /*slam=*/true);
}

// Each delay below counts from this call, not from the action before it. With the default fields,
// the death and the salt come at 1 second, the plate at 3, the roar at 4.26 and the bones at 6.05.
void Lion::FinishFatality() {
    _state = State::KillTheCharacter;
    plane->SetActive(false);
    if (tuzEffect) tuzEffect->Play();
    if (endEffect) endEffect->Play();
    if (auto* effects = Victim().GetComponent<ExtraReusableItems>()) {
        effects->kemikAtma.SpawnItem(boneEffectParent->Position(), &Player().GetTransform());
    }
    PutHandAway();
    Steps().DoAction(
        [this] {
            plane->SetActive(true);
            if (endVibration) endVibration->Play();
        },
        planeShowDelay);
    grabModule.Disable();
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this] {
                                 // The hand is posed and turned before it is handed back, so the
                                 // player regains it already in place.
                                 Hand().Body().SetPose(afterHandPos->GetPose());
                                 TurnHandAround(/*growBack=*/false);
                                 HandBack(GiveBack::TheHand);
                                 plane->SetActive(false);
                                 Victim().GetSceneObject().SetActive(false);
                             });
    Steps().DoAction(
        [this] {
            Transform& hand = Hand().GetTransform();
            hand.SetLocalScale(hand.LocalScale() * kHandShrink);
            Victim().Die();
            demonModule.PlayAnimation(demonModule.dance);
        },
        characterKillDelay);
    const auto strike = [this](std::string_view sound) {
        demonModule.PlayAnimation(demonModule.attack);
        Sounds(sound).Play();
    };
    // The lambda is captured by copy, because these actions run after this method has returned and
    // its local is gone.
    Steps().DoAction([strike] { strike("salt"); }, kSaltAt);
    Steps().DoAction([strike] { strike("roar"); }, kRoarAt);
    Steps().DoAction([strike] { strike("bones"); }, kBonesAt);
}

}  // namespace Varkel::Kolvark
