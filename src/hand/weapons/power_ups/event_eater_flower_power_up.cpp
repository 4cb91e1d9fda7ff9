/*
 * Lets the character land, shows a pot and a watering can, and turns pressing time into water,
 * growth and at last the character's death. The spawnWeapon routine first waits for ground contact
 * and then for a short pause, after which ShowTheSet starts FUpdate. At each step Water raises or
 * lowers a level, and from a threshold on it also counts towards holdLength. A full count queues
 * the death and the hand's return and stops FUpdate; a character lost or dead before that makes
 * FUpdate start the ending itself.
 */
#include "hand/weapons/power_ups/event_eater_flower_power_up.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "control/extra_reusable_items.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "hand/weapons/power_ups/event_steps.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {
namespace {

/// The ground is ignored for this long, so that the enemy is seen to land.
constexpr float kIgnoreGroundSeconds = 0.5f;
/// From the landing to the set.
constexpr float kSetSeconds = 0.5f;
/// How fast the watering level rises and falls, where the water starts, and its top.
constexpr float kLevelRate = 4;
// At 4 units a second the water starts 0.125 seconds into a press from zero, so a brief touch
// gives none.
constexpr float kWaterLevel = 0.5f;
constexpr float kTopLevel = 0.75f;
/// The can's tilt: degrees for each unit of level, and at most.
constexpr float kTiltPerLevel = 15;
constexpr float kMostTilt = 15;
// The death comes 0.45 seconds after the watering is complete and the hand at 3, which leaves
// about 2.5 seconds to see the result.
constexpr float kEatenAfter = 0.45f;
constexpr float kHandBackAfter = 3;
constexpr float kEatingEffectHeight = 2;

}  // namespace

VARKEL_FIELDS(EventEaterFlowerPowerUp, weapon, parentOfEverything, holdLength, potTransform, potAnimator,
              growthAnimationClip, wateringCanTransform, wateringCanTip, rotateAroundMe, hand, weaponSpawnPoofEffect,
              waterEffect, eatingEffect);

void EventEaterFlowerPowerUp::BeginUse() {
    weapon->GetSceneObject().SetActive(false);
    TakeFigure(HandAway::HiddenForTheScene);
    HoldableCharacter& character = Victim();
    StandForTheScene(character, character.animationModule.eventValentinesDayKissOfDeathKisseeIdleAnim,
                     character.faceAnimationModule.eventValentinesDayKissOfDeathKisseeIdleFaceAnim, kHighestPriority);
    // Holds the plant at its first frame until Water sets a speed.
    potAnimator->speed = 0;
}

void EventEaterFlowerPowerUp::OnDestroy() {
    spawnWeapon.Stop();
    fUpdate.Stop();
}

void EventEaterFlowerPowerUp::RiseEnd() {
    ShowHint(true);
    Victim().ragdoll->foots.DisableGround(kIgnoreGroundSeconds);
    spawnWeapon = Steps().DoRoutine([this] { SpawnWeapon(); });
}

void EventEaterFlowerPowerUp::SpawnWeapon() {
    if (!HasCharacter() || !Victim().ragdoll->foots.IsTouchingGround()) return;
    // The polling routine has to stop before its handle is used for the pause; otherwise it would
    // go on calling this method and start the pause again at each step.
    spawnWeapon.Stop();
    spawnWeapon = Steps().DoRoutine(
        [this](float) {
            // Keeps the power-up at the character's head during the pause, so the set appears
            // where the character has come to stand.
            if (HasCharacter()) GetTransform().SetPosition(Victim().bodyReferences.Head().Position());
        },
        kSetSeconds,
        [this](bool completed) {
            if (completed) ShowTheSet();
        });
}

void EventEaterFlowerPowerUp::ShowTheSet() {
    hand->UpdateSkin();
    // Done after the skin update, so that the can hangs on the bone which that update leaves in
    // place. Keep::Local keeps the can's own offset relative to the bone.
    wateringCanTransform->SetParent(&SkinRootBone(*hand), Keep::Local);
    weapon->GetSceneObject().SetActive(true);
    if (AReusableItem* poof = weaponSpawnPoofEffect.SpawnItem(potTransform->Position(), potTransform.Get()))
        poof->GetTransform().SetLocalPosition(kZero);
    // Flattened, so that the set turns about the vertical only. A zero length has no direction,
    // and then the rotation stays as it is.
    const Vector3 toPot = WithY(weapon->Position() - parentOfEverything->Position(), 0);
    if (Length(toPot) > 0) parentOfEverything->SetRotation(LookRotation(Normalize(toPot)));
    fUpdate = Steps().DoRoutine([this] { FUpdate(); });
}

void EventEaterFlowerPowerUp::FUpdate() {
    if (!HasCharacter() || Victim().IsDead()) {
        // FinishDirect reads this at the end, so the power-up's object goes in this case whatever
        // the field was set to.
        destroyOnEnd = true;
        fatalityEndSequence.time = 0.2f;
        FinishUsing();
        RestoreHandAfter(0.2f);
        fUpdate.Stop();
        if (!HasCharacter()) return;
    }
    MakeCharacterFaceCamera();
    // Nothing sets the flag again, so after the first release every press waters.
    if (!Pressed()) _pressedLastFrame = false;
    Water(Time::PhysicsDelta());
}

void EventEaterFlowerPowerUp::Water(float step) {
    const float before = _holdTimeSoFar;
    // The touch that chose the power-up waters nothing.
    if (!Pressed() || _pressedLastFrame) {
        // Letting go stops the water and the growth at once, while the level sinks gradually; a
        // quick new press therefore reaches the threshold sooner.
        _holdTimeSoFar -= kLevelRate * step;
        potAnimator->speed = 0;
        StopWaterEffect();
    } else {
        _holdTimeSoFar += kLevelRate * step;
        if (_holdTimeSoFar >= kWaterLevel) {
            SpawnWaterEffect();
            // Fits the whole clip into holdLength seconds of watering: a clip of 10 seconds with
            // holdLength 5 plays at speed 2.
            potAnimator->speed = growthAnimationClip->length / holdLength;
            // Unlike the level, this total never falls, so watering can be spread over several
            // presses.
            _totalHoldTimeSoFar += step;
            if (_totalHoldTimeSoFar > holdLength) {
                // From here the animator runs at its normal pace, whether or not the finger stays
                // down.
                potAnimator->speed = 1;
                KillCharacterAfter(kEatenAfter);
                RestoreHandAfter(kHandBackAfter);
                ShowHint(false);
                StopWaterEffect();
                // Without this the next step would find the total still above holdLength and queue
                // the ending again.
                fUpdate.Stop();
            }
        }
    }
    // The change is taken before the level is clamped, so the can goes on tilting at the top
    // level. A step of 0.02 seconds adds 0.08 * 15 = 1.2 degrees, until the tilt reaches its own
    // limit of 15.
    AnimateHandRotation((_holdTimeSoFar - before) * kTiltPerLevel);
    _holdTimeSoFar = Clamp(_holdTimeSoFar, 0.f, kTopLevel);
}

void EventEaterFlowerPowerUp::MakeCharacterFaceCamera() const {
    const Vector3 toCamera = Helper().CameraTarget().Position() - Victim().bodyReferences.Hip().Position();
    if (Length(toCamera) > 0) Victim().ragdoll->SetCharacterDirection(Normalize(toCamera));
}

void EventEaterFlowerPowerUp::SpawnWaterEffect() {
    // The effect is spawned once and kept for later presses. If spawning yields nothing, the next
    // step with water tries again.
    if (!_waterEffectInstance) {
        _waterEffectInstance = waterEffect.SpawnItem(wateringCanTip->Position(), wateringCanTip.Get());
        if (!_waterEffectInstance) return;
        _waterEffectInstance->GetTransform().SetLocalPosition(kZero);
        _waterEffectInstance->GetTransform().SetLocalRotation(Euler(0, 90, 0));
    }
    // Called at every step with water, so an effect that is already active is left to run.
    if (!_waterEffectInstance->IsActive()) _waterEffectInstance->Play();
}

void EventEaterFlowerPowerUp::StopWaterEffect() const {
    if (_waterEffectInstance) _waterEffectInstance->Stop();
}

void EventEaterFlowerPowerUp::KillCharacterAfter(float delay) {
    HoldableCharacter& character = Victim();
    Transform& level = Player().GetTransform();
    // This effect is optional and starts at once, ahead of the delayed death. It belongs to the
    // level, not to the character that is about to be deactivated.
    if (auto* extras = character.GetComponent<ExtraReusableItems>())
        extras->springBreakEaterFlowerEffect.SpawnItem(character.ragdoll->foots.GroundPoint, &level);
    Steps().DoAction(
        [this](bool completed) {
            if (!completed || !HasCharacter()) return;
            // Read before Die, which is told to deactivate the character.
            const Vector3 above = Victim().bodyReferences.Head().Position() + kUp * kEatingEffectHeight;
            Victim().Die(/*deactivate=*/true, /*changeColor=*/true, /*keepState=*/false);
            if (Rigidbody* pot = weapon->GetComponent<Rigidbody>()) pot->SetKinematic(true);
            eatingEffect.SpawnItem(above, &Player().GetTransform());
        },
        delay);
}

void EventEaterFlowerPowerUp::RestoreHandAfter(float delay) {
    // Set before FinishUsing, which starts the end sequence that uses this time.
    fatalityEndSequence.time = delay;
    FinishUsing();
    // The qualified name picks the free function; the plain one would find this method and call it
    // with the wrong arguments.
    Kolvark::RestoreHandAfter(*this, *weapon, delay);
    Steps().DoAction(
        [this](bool completed) {
            // Hides the scene's hand at the moment the player's own is due back. The hand may have
            // been destroyed during the delay.
            if (completed && hand) hand->skinAnchor->GetSceneObject().SetActive(false);
        },
        delay);
}

void EventEaterFlowerPowerUp::AnimateHandRotation(float degrees) {
    const float tilt = Clamp(_totalRotation + degrees, 0.f, kMostTilt);
    // Turns by the difference actually allowed: at 14.5 degrees a request for 1.2 turns only 0.5.
    // The recorded tilt thus matches the real one, and tilting back to 0 brings the can to where
    // it began.
    hand->skinAnchor->RotateAround(rotateAroundMe->Position(), rotateAroundMe->Right(), tilt - _totalRotation);
    _totalRotation = tilt;
}

}  // namespace Varkel::Kolvark
