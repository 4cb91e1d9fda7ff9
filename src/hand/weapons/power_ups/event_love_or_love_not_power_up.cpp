/*
 * Counts taps on a held flower and, once tapCount is reached, brings in a bush that ends the held
 * character. BeginUse poses the character and puts the flower into flowerHand; RiseEnd starts
 * FUpdate, which turns accepted presses into Tap calls. The last tap stops that routine and leaves
 * the rest to timed steps: SpawnBushAfter places the bush, then KillCharacterAfter ends the
 * character and returns the hand. _tapsSoFar chooses the effect, the flower's state and the moment
 * to move on.
 */
#include "hand/weapons/power_ups/event_love_or_love_not_power_up.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "hand/weapons/power_ups/event_steps.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kEffectDelay = 0.13f;
constexpr float kMakeLoveDelay = 2;
/// The bush grows this far to the character's right.
constexpr float kBushDistance = 4;

}  // namespace

VARKEL_FIELDS(EventLoveOrLoveNotPowerUp, weapon, flowerTransform, flowerReceptacle, flowerAnimator,
              flowerAnimatorStateTrigger, tapCount, tapCooldown, bushPrefab, bushSpawnDelay, flowerHand, pluckHand,
              pluchHandMoveToOnClick, loveEffect, loveNotEffect, bushSpawnEffect, bushMakeLoveEffect);

void EventLoveOrLoveNotPowerUp::BeginUse() {
    TakeFigure(HandAway::HiddenForTheScene);

    HoldableCharacter& character = Victim();
    characterChest = character.bodyReferences.Head().GetTransform();
    StandForTheScene(character, character.animationModule.eventSpringBreakBushEnemyIdleAnim,
                     character.faceAnimationModule.eventSpringBreakBushEnemyIdleFaceAnim, 0);

    flowerHand->UpdateSkin();
    flowerHand->SetAnimation(Hand().animationModule.idleAnim);
    PutIntoTheHand(*this, *flowerTransform, *flowerHand);
    ApproachTheFace(*this, *characterChest);
}

void EventLoveOrLoveNotPowerUp::RiseEnd() {
    ShowHint(true);
    HoldableCharacter& character = Victim();
    character.ragdoll->SetCharacterDirection(
        Normalize(flowerReceptacle->Position() - character.bodyReferences.Hip().Position()));
    StraightenTheSkin(*flowerHand);
    StartSoon(*this, fUpdate, [this] { FUpdate(); });
}

void EventLoveOrLoveNotPowerUp::FUpdate() {
    if (!HasCharacter() || Victim().IsDead()) {
        EndWithoutTheVictim(*this, *weapon);
        fUpdate.Stop();
    }
    if (_taps.Take(Pressed(), Steps(), tapCooldown)) Tap();
    if (_tapsSoFar != tapCount) return;

    SpawnBushAfter(bushSpawnDelay);
    // Waits as long as the bush does, so the use is finished as the bush arrives.
    Steps().DoAction(
        [this](bool completed) {
            if (!completed) return;
            // Counted from the bush's arrival: with the defaults the bush comes 1 second after the
            // last tap, and the death another second plus the end sequence's time later.
            KillCharacterAfter(bushSpawnDelay + fatalityEndSequence.time);
            FinishUsing();
        },
        bushSpawnDelay);
    ShowHint(false);
    fUpdate.Stop();
}

void EventLoveOrLoveNotPowerUp::Tap() {
    // Takes the count before it is raised, so taps 0, 2 and 4 show loveEffect and taps 1 and 3
    // loveNotEffect, and the default five end on love. The animator below gets the raised count, 1
    // to 5.
    SpawnEffects(_tapsSoFar);
    ReachAndReturn(Steps(), *pluckHand->skinAnchor, *pluchHandMoveToOnClick, tapCooldown);
    ++_tapsSoFar;
    flowerAnimator->SetInteger(flowerAnimatorStateTrigger, _tapsSoFar);
}

void EventLoveOrLoveNotPowerUp::SpawnEffects(int tap) {
    Steps().DoAction(
        [this, tap](bool completed) {
            if (!completed) return;
            ReusableReference& effect = tap % 2 == 0 ? loveEffect : loveNotEffect;
            if (AReusableItem* item = effect.SpawnItem(flowerReceptacle->Position(), flowerReceptacle.Get())) {
                // Zero position and identity rotation pin the item to the receptacle, and the
                // negative x scale mirrors it.
                item->GetTransform().SetLocalPosition(kZero);
                item->GetTransform().SetLocalRotation(kIdentity);
                item->GetTransform().SetLocalScale({-1, 1, 1});
            }
        },
        kEffectDelay);
}

void EventLoveOrLoveNotPowerUp::SpawnBushAfter(float delay) {
    Steps().DoAction(
        [this](bool completed) {
            // The character may be lost during the wait, and then no bush is placed.
            if (!completed || !HasCharacter()) return;
            HoldableCharacter& character = Victim();
            RagdollCharacter& driver = *character.ragdoll;
            const Vector3 place =
                driver.foots.GroundPoint + character.bodyReferences.Hip().GetTransform().Right() * kBushDistance;
            Transform& level = Player().GetTransform();
            SceneObject& bush = Instantiate(*bushPrefab, place, LookRotation(driver.CharacterDirection()), &level);
            _bushInstance = bush;
            bushSpawnEffect.SpawnItem(place + kUp, &level);
            Steps().DoAction(
                [this](bool) {
                    // The bool is ignored here; what decides is whether the bush still exists.
                    if (_bushInstance) bushMakeLoveEffect.SpawnItem(kZero, &_bushInstance->GetTransform());
                },
                kMakeLoveDelay);

            // Null when the bush prefab has no character inside; the bush and the victim's own
            // animation then go on without her.
            _bushWoman = bush.GetComponentInChildren<HoldableCharacter>();
            if (_bushWoman) {
                _bushWoman->animationModule.PlayAnim(*_bushWoman,
                                                     _bushWoman->animationModule.eventSpringBreakBushWomanAnim);
                _bushWoman->PlayFace(_bushWoman->faceAnimationModule.eventSpringBreakBushWomanFaceAnim);
            }
            LiftOutOfTheScene(character, character.animationModule.eventSpringBreakBushEnemyAnim,
                              character.faceAnimationModule.eventSpringBreakBushEnemyFaceAnim);
        },
        delay);
}

void EventLoveOrLoveNotPowerUp::KillCharacterAfter(float delay) {
    // Hand and death share one delay, so the hand is due back as the character goes.
    RestoreHandAfter(*this, *weapon, delay);
    Steps().DoAction(
        [this](bool completed) {
            if (!completed) return;
            if (HasCharacter()) Victim().Die(/*deactivate=*/true, /*changeColor=*/true, /*keepState=*/false);
            // She is hidden while the bush stays and gets one last effect. Neither step depends on
            // the victim still being there.
            if (_bushWoman) _bushWoman->GetSceneObject().SetActive(false);
            if (_bushInstance) bushMakeLoveEffect.SpawnItem(kUp, &_bushInstance->GetTransform());
        },
        delay);
}

}  // namespace Varkel::Kolvark
