/*
 * Plays a scene in which one tap sprays perfume several times and a second figure then kisses the
 * held character to death. RiseEnd starts FUpdate, which waits for a fresh press, schedules the
 * sprays and stops. The last SprayStep leads to Kiss, which spawns the kisser and times the death
 * to the end of the animation. DespawnKisser then removes the kisser and gives the hand back,
 * while EndWithoutAKiss is the way out when the character is missing or dead. After the tap, the
 * scene is a chain of timed steps that start one another.
 */
#include "hand/weapons/power_ups/event_kiss_of_death_power_up.h"

#include "characters/ai/holdable_character_ai.h"
#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/extra_models.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "hand/weapons/power_ups/event_steps.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kAimHeight = 1;
constexpr float kMaxBlend = 100;
/// From the kiss to the end sequence.
constexpr float kSequenceDelay = 0.2f;
constexpr float kLongKissDelay = 1;
/// The admirer stays this long after the death, and the hand comes a moment after it has gone.
constexpr float kDespawnDelay = 1.5f;
constexpr float kGoneDelay = 0.1f;
constexpr float kHandDelay = 0.2f;
constexpr float kHandWakeDelay = 0.1f;

}  // namespace

VARKEL_FIELDS(EventKissOfDeathPowerUp, weapon, perfumeTransform, perfumeRenderer, sprayCount, sprayMotionTime,
              sprayInceptionPoint, secondHandModule, perfumeHand, enemySpawnDelay, sprayEffect, kisserSpawnEffect);

void EventKissOfDeathPowerUp::BeginUse() {
    secondHandModule.Init(Helper().GetTransform(), *weapon);
    TakeFigure(HandAway::HiddenForTheScene);
    HoldableCharacter& character = Victim();
    // Here characterChest holds the head, so the aim point lies kAimHeight above it.
    characterChest = character.bodyReferences.Head().GetTransform();
    character.fallChecker.fallHeight = kEventFallHeight;
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.PlayFace(character.faceAnimationModule.hapyyAnim);

    perfumeHand->UpdateSkin();
    perfumeHand->SetAnimation(Hand().animationModule.idleAnim);
    PutIntoTheHand(*this, *perfumeTransform, *perfumeHand);
    ApproachTheFace(*this, *characterChest);
}

void EventKissOfDeathPowerUp::RiseEnd() {
    ShowHint(true);
    AimAtCharacter();
    HoldableCharacter& character = Victim();
    const Vector3 toPerfume = weapon->Position() - character.bodyReferences.Hip().Position();
    if (Length(toPerfume) > 0) character.ragdoll->SetCharacterDirection(Normalize(toPerfume));
    StartSoon(*this, fUpdate, [this] { FUpdate(); });
}

void EventKissOfDeathPowerUp::AimAtCharacter() const {
    Transform& anchor = *perfumeHand->skinAnchor;
    // Turns whatever sits first under the hand's anchor; with an empty anchor there is nothing to
    // aim. Passing kDown as the up axis points its top downwards.
    if (characterChest && anchor.ChildCount() > 0)
        anchor.GetChild(0).LookAt(characterChest->Position() + kUp * kAimHeight, kDown);
}

void EventKissOfDeathPowerUp::FUpdate() {
    if (!HasCharacter() || Victim().IsDead()) {
        EndWithoutAKiss();
        fUpdate.Stop();
    }
    AimAtCharacter();
    if (!Pressed()) _pressedLastFrame = false;
    // Needs a finger that has been lifted since the start and is now down again; _isSprayed lets
    // the sprays be scheduled once.
    if (!Pressed() || _pressedLastFrame || _isSprayed) return;

    _isSprayed = true;
    ShowHint(false);
    for (int spray = 0; spray < sprayCount; ++spray) {
        // Each spray is one press and one release, hence the factor of 2. With 3 sprays and 0.2
        // seconds a stroke they start at 0, 0.4 and 0.8 seconds, so one ends as the next begins.
        Steps().DoAction([this, spray](bool) { SprayStep(spray); }, 2 * sprayMotionTime * static_cast<float>(spray));
    }
    fUpdate.Stop();
}

void EventKissOfDeathPowerUp::SprayStep(int spray) {
    Spray();
    if (!HasCharacter()) return;
    HoldableCharacter& character = Victim();
    // The reaction starts with the first spray and is not restarted by the later ones.
    if (spray == 0) {
        character.animationModule.PlayAnim(character, character.animationModule.eventValentinesDayKissOfDeathKisseeAnim,
                                           false, kHighestPriority);
        character.PlayFace(character.faceAnimationModule.eventValentinesDayKissOfDeathKisseeFaceAnim, kHighestPriority);
    }
    // The wait counts from the start of the last spray: with the defaults, Kiss comes 0.8 + 0.5 =
    // 1.3 seconds after the tap.
    if (spray == sprayCount - 1) Steps().DoAction([this](bool) { Kiss(); }, enemySpawnDelay);
}

void EventKissOfDeathPowerUp::Spray() {
    // Two strokes in a row: the weight climbs to 100, then the sound and the mist come at the
    // bottom of the press while a second action lets the weight fall back. That action's callback
    // is empty because only its progress matters.
    Steps().DoAction(
        [this](bool) {
            Sounds(perfumeSpraySound).Play();
            if (AReusableItem* mist = sprayEffect.SpawnItem(sprayInceptionPoint->Position(), sprayInceptionPoint.Get()))
                mist->GetTransform().SetLocalPosition(kZero);
            Steps().DoAction(
                [](bool) {}, sprayMotionTime,
                [this](float progress) { perfumeRenderer->SetBlendShapeWeight(0, (1 - progress) * kMaxBlend); });
        },
        sprayMotionTime, [this](float progress) { perfumeRenderer->SetBlendShapeWeight(0, progress * kMaxBlend); });
}

void EventKissOfDeathPowerUp::EndWithoutAKiss() {
    fatalityEndSequence.time = 0.2f;
    FinishUsing();
    // Called directly because DespawnKisser returns at once when there is no kisser, and so would
    // not reach its own RestoreHand.
    RestoreHand();
    DespawnKisser();
}

void EventKissOfDeathPowerUp::Kiss() {
    // A victim that died of something else while the perfume was sprayed still ends the scene.
    if (!HasCharacter() || Victim().IsDead()) return EndWithoutAKiss();
    SpawnKisser();
    HoldableCharacter& character = Victim();
    // The AI is switched off so that it does not act during the kiss; a character without one
    // skips this.
    if (HoldableCharacterAI* ai = character.AI()) {
        ai->RemoveStun();
        ai->SetEnabled(false);
    }
    const AnimatorId kissed = character.animationModule.eventValentinesDayKissOfDeathKisseeAnim;
    character.ragdoll->idleOverrideAnimation = kissed;
    character.animationModule.PlayAnim(character, kissed, false, kHighestPriority);
    character.PlayFace(character.faceAnimationModule.eventValentinesDayKissOfDeathKisseeFaceAnim, kHighestPriority);
    Steps().DoAction(
        [this](bool completed) {
            if (!completed || !HasCharacter()) return;
            FinishUsing();
            // The length is read kSequenceDelay after the animation was started, and that time is
            // taken off so that the death falls at the animation's end. A length of 3 leaves 2.8
            // seconds; one below 0.2 would come out negative and is raised to 0.
            const float rest = Victim().GetAnimator().CurrentState(0).length - kSequenceDelay;
            Steps().DoAction(
                [this](bool done) {
                    if (!done || !HasCharacter()) return;
                    Victim().Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
                    Sounds(enemyHitGroundSound).Play();
                    DespawnKisser();
                },
                std::max(rest, 0.f));
        },
        kSequenceDelay);
}

void EventKissOfDeathPowerUp::SpawnKisser() {
    HoldableCharacter& character = Victim();
    const ExtraModels* models = character.GetComponent<ExtraModels>();
    if (!models || !models->valentinesDayKissOfDeathEnemy) return;
    RagdollCharacter& driver = *character.ragdoll;
    // Subtracting the hip's right axis puts the figure one unit to the character's left at ground
    // level, facing the same way as the character.
    const Vector3 place = driver.foots.GroundPoint - character.bodyReferences.Hip().GetTransform().Right();
    kisserEnemy = Instantiate(*models->valentinesDayKissOfDeathEnemy, place, LookRotation(driver.CharacterDirection()),
                              &Player().GetTransform());
    for (int puff = 0; puff < 2; ++puff) kisserSpawnEffect.SpawnItem(place + kUp);
    Sounds(enemyDeathSound).Play();
    Steps().DoAction(
        [this](bool completed) {
            if (completed) Sounds(uncomfortablyLongKissingSound).Play();
        },
        kLongKissDelay);
}

void EventKissOfDeathPowerUp::DespawnKisser() {
    if (!kisserEnemy) return;
    // The end sequence stops following the character, and its first camera is turned to where the
    // kisser stands. An empty list or a missing camera transform is passed over.
    fatalityEndSequence.lookAtCharacter = false;
    if (!fatalityEndSequence.cameraPositions.empty() && fatalityEndSequence.cameraPositions.front().cameraPos)
        fatalityEndSequence.cameraPositions.front().cameraPos->LookAt(kisserEnemy->GetTransform().Position(), kUp);
    Steps().DoAction(
        [this](bool) {
            // Time has passed since the check at the top, so the reference is tested again here
            // and once more before the figure is hidden.
            if (!kisserEnemy) return;
            for (int puff = 0; puff < 2; ++puff)
                kisserSpawnEffect.SpawnItem(kisserEnemy->GetTransform().Position() + kUp);
            Steps().DoAction(
                [this](bool completed) {
                    if (!completed) return;
                    if (kisserEnemy) kisserEnemy->SetActive(false);
                    // The waits add up: 1.5 seconds to the puffs, 0.1 until the figure is hidden,
                    // 0.2 to RestoreHand and its own 0.1, about 1.9 in total.
                    Steps().DoAction(
                        [this](bool done) {
                            if (done) RestoreHand();
                        },
                        kHandDelay);
                },
                kGoneDelay);
        },
        kDespawnDelay);
}

void EventKissOfDeathPowerUp::RestoreHand() {
    RestoreHandAfter(*this, *weapon, kHandWakeDelay);
}

}  // namespace Varkel::Kolvark
