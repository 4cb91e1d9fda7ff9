/*
 * Turns taps into a stack of sheaves on the character's back, then brings in a cow and kills the
 * character shortly after. BeginUse poses the character and puts the wheat into the hand; RiseEnd
 * creates the stack's parent under the hip and only then starts FUpdate, since Tap does nothing
 * without that parent. When _tapsSoFar reaches tapCount, FUpdate stops itself and hands over to a
 * delayed action. That action spawns the cow, queues the death and starts the ending.
 */
#include "hand/weapons/power_ups/event_cow_power_up.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "platform/math/random_generator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {
namespace {

/// Where the stack starts on the character's back, in the hip's space, and how it grows.
constexpr Vector3 kStackBase{0, 0.65f, 0.95f};
// Each sheaf lies this much above the one before: the first at the base, the third at 0.4.
constexpr float kSheafHeight = 0.2f;
constexpr float kSheafScale = 0.4f;
/// From the cow's landing to the death.
constexpr float kCrushSeconds = 0.3f;

/// Across the back, one way or the other.
float SheafTurn() {
    // Half of the sheaves are turned right round: 10 degrees may become 190, which lies along the
    // same line with the ends swapped.
    const int degrees = Random().Range(-30, 30);
    return static_cast<float>(Random().Value() < 0.5f ? degrees : degrees + 180);
}

}  // namespace

VARKEL_FIELDS(EventCowPowerUp, weapon, tapCount, tapCooldown, wheatPrefab, cowPrefab, cowSpawnDelay, wheatTransform,
              hand, handMoveToOnClick, wheatFallingEffect, cowFallingEffect);

void EventCowPowerUp::BeginUse() {
    TakeFigure(HandAway::HiddenForTheScene);

    HoldableCharacter& character = Victim();
    characterChest = character.bodyReferences.Head().GetTransform();
    StandForTheScene(character, character.animationModule.eventSpringBreakWheatHoldingAnim,
                     character.faceAnimationModule.eventSpringBreakWheatHoldingFaceAnim, 0);
    // A slot is null until its tap has come, hence the test.
    for (const Ref<SceneObject>& sheaf : _wheatInstances) {
        if (sheaf) sheaf->Destroy();
    }
    // One empty slot for each tap; Tap fills them in order.
    _wheatInstances.assign(tapCount, nullptr);

    hand->UpdateSkin();
    PutIntoTheHand(*this, *wheatTransform, *hand);
    ApproachTheFace(*this, *characterChest);
}

void EventCowPowerUp::RiseEnd() {
    ShowHint(true);
    HoldableCharacter& character = Victim();
    Rigidbody& hip = character.bodyReferences.Hip();
    character.ragdoll->SetCharacterDirection(Normalize(wheatTransform->Position() - hip.Position()));
    StraightenTheSkin(*hand);

    SceneObject& stack = SceneObject::Create("wheatParent");
    stack.GetTransform().SetParent(&hip.GetTransform(), Keep::World);
    // Set after the parent, so that the offset is read in the hip's space. The stack then follows
    // the hip as the figure moves.
    stack.GetTransform().SetLocalPosition(kStackBase);
    _wheatParent = stack.GetTransform();
    handMoveToOnClick->SetPosition(_wheatParent->Position());
    StartSoon(*this, fUpdate, [this] { FUpdate(); });
}

void EventCowPowerUp::FUpdate() {
    if (!HasCharacter() || Victim().IsDead()) {
        EndWithoutTheVictim(*this, *weapon);
        fUpdate.Stop();
    }
    if (_taps.Take(Pressed(), Steps(), tapCooldown)) Tap();
    // The tap that completes the count passes this test in the same step. Stopping the routine
    // below keeps a second cow from being queued.
    if (_tapsSoFar != tapCount) return;
    SpawnCowAfter(cowSpawnDelay);
    ShowHint(false);
    fUpdate.Stop();
}

void EventCowPowerUp::Tap() {
    if (!_wheatParent) return;
    // The height is measured along the world's up, not the stack's own. With two sheaves down, the
    // next goes 0.4 above the base.
    const Vector3 top = _wheatParent->Position() + kUp * (kSheafHeight * static_cast<float>(_tapsSoFar));
    handMoveToOnClick->SetPosition(top);
    SceneObject& sheaf =
        Instantiate(*wheatPrefab, top, _wheatParent->Rotation() * Euler(0, SheafTurn(), 0), _wheatParent.Get());
    sheaf.GetTransform().SetLocalScale(Vector3(kSheafScale));
    // The list's length was fixed in BeginUse, so the index is checked in case tapCount has
    // changed since.
    if (_tapsSoFar < static_cast<int>(_wheatInstances.size())) _wheatInstances[_tapsSoFar] = sheaf;

    ReachAndReturn(Steps(), *hand->skinAnchor, *handMoveToOnClick, tapCooldown, [this] {
        // This runs later than the tap, when the target may already be gone.
        if (!handMoveToOnClick) return;
        if (AReusableItem* straw =
                wheatFallingEffect.SpawnItem(handMoveToOnClick->Position(), handMoveToOnClick.Get())) {
            straw->GetTransform().SetLocalPosition(kZero);
            straw->GetTransform().SetLocalRotation(kIdentity);
            straw->GetTransform().SetLocalScale(kOne);
        }
    });
    // Raised last, because the height and the slot above both use the number of sheaves already
    // lying there.
    ++_tapsSoFar;
}

void EventCowPowerUp::SpawnCowAfter(float delay) {
    Steps().DoAction(
        [this](bool completed) {
            // The character can be lost during the delay, and then no cow is spawned but the
            // ending below still runs.
            if (completed && HasCharacter()) {
                HoldableCharacter& character = Victim();
                RagdollCharacter& driver = *character.ragdoll;
                Transform& level = Player().GetTransform();
                // Placed on the ground under the character and facing its way. Its parent is the
                // level, so it does not go when the power-up's own object is destroyed.
                _cowInstance = Instantiate(*cowPrefab, driver.foots.GroundPoint,
                                           LookRotation(driver.CharacterDirection()), &level);
                LiftOutOfTheScene(character, character.animationModule.eventSpringBreakBushEnemyAnim,
                                  character.faceAnimationModule.eventSpringBreakBushEnemyFaceAnim);
                // This action ignores whether it completed, so the death is not skipped when the
                // wait is cut short. The character, the cow and the stack are tested separately,
                // as each may be gone by then.
                Steps().DoAction(
                    [this](bool) {
                        if (HasCharacter())
                            Victim().Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
                        if (_cowInstance) cowFallingEffect.SpawnItem(kZero, &_cowInstance->GetTransform());
                        if (_wheatParent) _wheatParent->GetSceneObject().SetActive(false);
                    },
                    kCrushSeconds);
            }
            // Cut short, it ends all the same, only without the cow.
            FinishUsing();
            // With the default delay of 1 the hand is due back 2 seconds after the cow appears,
            // about 1.7 after the death.
            RestoreHandAfter(*this, *weapon, 2 * cowSpawnDelay);
            fatalityEndSequence.time = 2 * cowSpawnDelay;
        },
        delay);
}

}  // namespace Varkel::Kolvark
