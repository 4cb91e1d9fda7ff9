/*
 * Spawns enemies in a simulated arena, gives them orders or hurts them, and checks the pose,
 * place, colour and events that result. A test acts first, then lets time pass through the arena,
 * because physics and animation answer over later steps. Results are read back through the
 * animator state on the body or face layer, the height of the head and the position of the hips.
 * Deaths also travel through the CharacterData of the arena's player, whose listeners must be
 * added before the death they are to hear.
 */
#include "characters/ai/holdable_character_ai.h"
#include "characters/character/character_detector.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/reflect/type_info.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/services/remote_values.h"
#include "support/test_arena.h"

namespace Varkel::Kolvark {
namespace {

using Mode = HoldableCharacter::Mode;
using testing::ElementsAre;

// The face animates apart from the body, so one enemy can be in "struggle" on layer 0 and in
// "scared" on this layer at once.
constexpr int kFaceLayer = 2;

std::string StateOf(const HoldableCharacter& character, int layer = 0) {
    return character.GetAnimator().CurrentState(layer).shortNameHash.ToString();
}

// Tells standing from lying without asking the ragdoll: an upright enemy has its head near 3.55, a
// fallen one below 1.2.
float HeadHeight(const HoldableCharacter& character) {
    return character.bodyReferences.Head().Position().y;
}

std::string SkinColor(const HoldableCharacter& character) {
    return character.bodyReferences.HipMeshRenderer()->SharedMaterial()->color.ToHex();
}

TEST(Figure, StandsStillAndHasEveryStateThatItNames) {
    TestArena arena;
    HoldableCharacter& enemy = arena.SpawnEnemy({3, 0, 4});
    arena.RunSeconds(4);
    EXPECT_THAT(enemy.ragdoll->HipPosition(), IsNear({3, 2.16f, 4}, 0.15f));
    EXPECT_EQ(StateOf(enemy), "idle");

    // Walks the reflected fields of a module, so a state id added to it later is checked without a
    // change here. An id of 0 counts as unset and passes; any other must exist on the module's own
    // layer.
    const auto expectStates = [&]<class Module>(Module& module) {
        for (const FieldInfo& field : Module::StaticType().fields) {
            // Type descriptions are compared by address, which relies on there being a single
            // TypeInfo object for a type.
            if (&field.type() != &AnimatorId::StaticType()) continue;
            const AnimatorId state = *static_cast<AnimatorId*>(field.Of(&module).address);
            EXPECT_TRUE(state == 0 || enemy.GetAnimator().HasState(state, module.layer)) << field.name;
        }
    };
    expectStates(enemy.animationModule);
    expectStates(enemy.faceAnimationModule);

    const std::vector<Collider*> near = Physics::OverlapSphere({3, 0, 4}, 10, Layers::Mask({"Near"}));
    // This must stop the test on failure, since near[0] is read next and the list could be empty.
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->GetTransform().Parent()->Parent(), &enemy.GetTransform());
}

TEST(HoldableCharacter, FlailsWhileCarriedAndLandsWhereItIsDropped) {
    TestArena arena;
    HoldableCharacter& enemy = arena.SpawnEnemy();
    arena.RunSeconds(0.3f);
    HandCharacter& hand = arena.Grab(enemy.bodyReferences.Head());
    EXPECT_FALSE(enemy.CanBeHolded());
    arena.Fly(hand, {15, 6, 0});
    EXPECT_EQ(StateOf(enemy), "struggle");
    EXPECT_EQ(StateOf(enemy, kFaceLayer), "scared");

    arena.RunSeconds(2);
    // The box starts as a single point and grows with the hand position after each of 30 steps, so
    // its height is the hand's vertical travel. A body hanging still would leave it almost flat.
    Bounds swept{enemy.bodyReferences.LeftHand().Position()};
    for (int step = 0; step < 30; ++step) {
        arena.RunSteps(1);
        swept.Encapsulate(enemy.bodyReferences.LeftHand().Position());
    }
    EXPECT_GT(swept.Size().y, 0.8f);

    // The hand lets go before it is switched off, so the fall and the landing that follow are the
    // enemy's own.
    hand.ReleaseObject();
    hand.GetSceneObject().SetActive(false);
    arena.RunSeconds(0.35f);
    EXPECT_EQ(StateOf(enemy), "jump");
    arena.RunSeconds(2.5f);
    EXPECT_EQ(enemy.CurrentMode(), Mode::Normal);
    EXPECT_THAT(enemy.ragdoll->HipPosition(), IsNear({15, 2.2f, 0}, 2));
    EXPECT_NEAR(HeadHeight(enemy), 3.55, 0.25);
}

// Two like enemies make up team 1; the third sits alone in team 2, is worth nothing and stays
// alive. The total of 20 is therefore 10 for each of the first two, and killing both gives a score
// of 20 and a challenge of 2.
TEST(HoldableCharacter, DiesOnceAndTheLastDeathEndsItsTeam) {
    TestArena arena;
    HoldableCharacter& tough = arena.SpawnEnemy();
    HoldableCharacter& last = arena.SpawnEnemy({6, 0, 0});
    arena.SpawnEnemy({-6, 0, 0},
                     R"("components": { "HoldableCharacter": { "team": 2, "scoreValue": 0, "challengeValue": 0 } })");
    // Both listeners write to one list, so the order between them is tested too: the team's end
    // must follow the death that caused it.
    std::vector<std::string> events;
    CharacterData& teams = CharacterData::GetForPlayer(arena.Player());
    teams.OnCharacterDie.Add([&](HoldableCharacter&) { events.push_back("death"); });
    teams.OnTeamDie.Add([&](int team) { events.push_back("team " + std::to_string(team)); });
    EXPECT_EQ(arena.Player().TotalScore(), 20);

    // Damage returns whether the enemy survives, and rejects 0. Health goes 4 - 2 = 2, the lower
    // maximum of 2 leaves it there, then 2 - 1 = 1 returns true and 1 - 1 = 0 returns false.
    tough.SetMaxHealth(4);
    EXPECT_THROW(tough.Damage(0), ArgumentError);
    EXPECT_TRUE(tough.Damage(2));
    tough.SetMaxHealth(2);
    EXPECT_TRUE(tough.Damage(1));
    EXPECT_FALSE(tough.Damage(1));
    // This enemy is already dead, so the call must add neither an event nor score.
    tough.Die();
    // keepState leaves the body upright, which is why its head is still above 3.3 three seconds
    // later while the other enemy lies on the ground.
    last.Die(/*deactivate=*/false, /*changeColor=*/false, /*keepState=*/true);
    EXPECT_THAT(events, ElementsAre("death", "death", "team 1"));
    EXPECT_EQ(arena.Player().Score(), 20);
    EXPECT_EQ(arena.Player().LevelChallenge(), 2);
    // The death of this character has been counted already, and reporting it again is an error,
    // not a silent repeat.
    EXPECT_THROW(teams.CharacterDied(last), InvalidOperationError);

    arena.RunSeconds(3);
    EXPECT_LT(HeadHeight(tough), 1.2f);
    EXPECT_GT(HeadHeight(last), 3.3f);
    EXPECT_EQ(SkinColor(tough), "#8E94A3");
    EXPECT_EQ(SkinColor(last), "#FF4D5A");
    EXPECT_EQ(StateOf(tough, kFaceLayer), "dead");
    // A dead head no longer counts as a piece to hold, yet a body part still leads back to its
    // character.
    EXPECT_EQ(HoldableCharacter::TryGetPiece(&tough.bodyReferences.Head()), nullptr);
    EXPECT_EQ(HoldableCharacter::TryGetCharacter(&tough.bodyReferences.LeftHand()), &tough);
}

TEST(HoldableCharacter, ATeamThatDiesInsideADeathListenerEndsOnce) {
    TestArena arena;
    HoldableCharacter& first = arena.SpawnEnemy();
    HoldableCharacter& second = arena.SpawnEnemy({6, 0, 0});
    int ends = 0;
    // The listener kills the second enemy while the first death is still being reported, and then
    // hears that death as well. Its repeated Die() must do nothing, or the calls would never end,
    // and the nested reports must share one team end.
    CharacterData::GetForPlayer(arena.Player()).OnCharacterDie.Add([&](HoldableCharacter&) { second.Die(); });
    CharacterData::GetForPlayer(arena.Player()).OnTeamDie.Add([&](int) { ++ends; });
    first.Die();
    EXPECT_EQ(ends, 1);
}

TEST(HoldableCharacter, RemoteValuesKeepTheColourAndSitTheDeadUp) {
    TestArena arena;
    Engine::Get<RemoteValues>().Set("change_color_after_death", false);
    Engine::Get<RemoteValues>().Set("stun_enabled_after_death", true);
    HoldableCharacter& enemy = arena.SpawnEnemy();
    enemy.Die();
    arena.RunSeconds(2);
    EXPECT_EQ(SkinColor(enemy), "#FF4D5A");
    EXPECT_EQ(StateOf(enemy), "knockedOut");
    EXPECT_TRUE(enemy.IsDead());
}

TEST(HoldableCharacter, FallsToItsDeathOffTheEdge) {
    TestArena arena;
    HoldableCharacter& enemy = arena.SpawnEnemy({0, 0, 27});
    enemy.SetMoveInput({0, 1});
    ASSERT_TRUE(arena.RunUntil([&] { return enemy.IsDead(); }, 5));
    EXPECT_FALSE(enemy.GetSceneObject().ActiveSelf());
    EXPECT_LT(enemy.ragdoll->HipPosition().y, -17);
}

TEST(HoldableCharacter, AnExpressionGivesWayOnlyToAnEqualPriority) {
    TestArena arena;
    HoldableCharacter& enemy = arena.SpawnEnemy();
    // Resetting priority 1 does not match the held 2, so "angry" at the default priority is
    // refused. Resetting 2 matches and lets it in.
    enemy.PlayFace("happy", 2);
    enemy.faceAnimationModule.ResetPriority(1);
    enemy.PlayFace("angry");
    EXPECT_EQ(StateOf(enemy, kFaceLayer), "happy");
    enemy.faceAnimationModule.ResetPriority(2);
    enemy.PlayFace("angry");
    EXPECT_EQ(StateOf(enemy, kFaceLayer), "angry");
}

TEST(RagdollCharacter, RunsAtItsSpeedUnlessItsInputIsLocked) {
    TestArena arena;
    HoldableCharacter& enemy = arena.SpawnEnemy();
    // Move input is relative to the facing direction: forward input while facing right gives 8
    // units along x in two seconds, or 4 per second. The first second is left out so that the
    // start-up does not count.
    enemy.ragdoll->SetCharacterDirection(kRight);
    enemy.SetMoveInput({0, 1});
    arena.RunSeconds(1);
    const Vector3 start = enemy.ragdoll->HipPosition();
    arena.RunSeconds(2);
    EXPECT_THAT(enemy.ragdoll->HipPosition() - start, IsNear({8, 0, 0}, 0.6f));
    EXPECT_EQ(StateOf(enemy), "run");

    // The move input is never cleared, so the stop can only come from the mode.
    enemy.SwitchMode(Mode::Busy);
    arena.RunSeconds(1);
    EXPECT_LT(Length(enemy.ragdoll->Velocity()), 0.3f);
}

TEST(RagdollCharacter, KeepsTheLongerStunAndGetsUpWhereItLies) {
    TestArena arena;
    HoldableCharacter& enemy = arena.SpawnEnemy();
    arena.RunSeconds(0.2f);
    enemy.ragdoll->ApplyStun(3);
    // The shorter stun must not replace the longer one. Had it done so, the enemy would be getting
    // up by the check at 2.8 seconds, where it has to be lying.
    enemy.ragdoll->ApplyStun(1);
    for (const Muscle& muscle : enemy.ragdoll->puppet->Muscles()) muscle.body->SetVelocity({12, 5, 0});
    arena.RunSeconds(2.8f);
    const Vector3 lying = enemy.ragdoll->HipPosition();
    EXPECT_LT(HeadHeight(enemy), 1.2f);
    EXPECT_GT(lying.x, 5);

    arena.RunSeconds(2);
    EXPECT_THAT(enemy.ragdoll->HipPosition(), IsNear(WithY(lying, 2.2f), 1.2f));
    EXPECT_NEAR(HeadHeight(enemy), 3.55, 0.2);
}

TEST(LookAtModule, FollowsItsTargetUntilTheCharacterIsGrabbed) {
    TestArena arena;
    HoldableCharacter& enemy = arena.SpawnEnemy();
    Rigidbody& head = enemy.bodyReferences.Head();
    Transform& target = SceneObject::Create().GetTransform();
    const auto degreesOff = [&] { return Angle(head.Rotation() * kForward, target.Position() - head.Position()); };
    target.SetPosition({8, 4, 8});
    arena.RunSeconds(0.5f);

    // The target is 45 degrees to the side and the turn takes one second, so half a second in the
    // head should be about 22 degrees short. Once the turn is over, a sticky look keeps up with
    // the target when it jumps to the other side.
    enemy.lookAtModule.Enable(target, 1, /*sticky=*/true);
    arena.RunSeconds(0.5f);
    EXPECT_NEAR(degreesOff(), 22, 8);
    arena.RunSeconds(0.7f);
    target.SetPosition({-8, 4, 8});
    arena.RunSeconds(0.5f);
    EXPECT_LT(degreesOff(), 8);

    arena.Grab(enemy.bodyReferences.Hip());
    arena.RunSteps(2);
    EXPECT_FALSE(enemy.lookAtModule.Sticky());
}

TEST(CharacterDetector, ListsThoseWithAPieceInsideAndSurvivesRemovalDuringAWalk) {
    TestArena arena;
    HoldableCharacter& a = arena.SpawnEnemy();
    HoldableCharacter& b = arena.SpawnEnemy({6, 0, 0});
    const auto part = [](Rigidbody& body) -> Collider& { return *body.GetComponent<Collider>(); };
    CharacterDetector detector;
    const auto listed = [&] {
        std::vector<HoldableCharacter*> all;
        for (HoldableCharacter& character : detector) all.push_back(&character);
        return all;
    };

    // A character is reported when its first hold piece enters and again when its last one leaves;
    // pieces in between return null. Here the head enters, the hip adds nothing, and the head's
    // exit is silent because the hip is still inside.
    EXPECT_EQ(detector.OnTriggerEnter(part(a.bodyReferences.LeftHand())), nullptr) << "a hand is no hold piece";
    EXPECT_EQ(detector.OnTriggerEnter(part(a.bodyReferences.Head())), &a);
    EXPECT_EQ(detector.OnTriggerEnter(part(a.bodyReferences.Hip())), nullptr);
    EXPECT_EQ(detector.OnTriggerExit(part(a.bodyReferences.Head())), nullptr);
    detector.OnTriggerEnter(part(b.bodyReferences.Head()));
    // An undetectable character is skipped by the walk but keeps its place, so it is listed again
    // later without a new entry.
    a.SetCanBeDetected(false);
    EXPECT_THAT(listed(), ElementsAre(&b));
    a.SetCanBeDetected(true);

    for (HoldableCharacter& character : detector) {
        EXPECT_EQ(&character, &a);
        // Removing the next character from within the loop must neither break the walk nor let it
        // reach that character.
        detector.RemoveCharacter(b);
    }
    detector.OnTriggerEnter(part(b.bodyReferences.Head()));
    EXPECT_EQ(detector.OnTriggerExit(part(a.bodyReferences.Hip())), &a);
    EXPECT_THAT(listed(), ElementsAre());

    CharacterDetectorT<HoldableInfluencer> choosy(/*allowAddComponent=*/false);
    // The enemy lacks the wanted component, and the detector may not add it. This refused entry
    // must not be remembered, or the same head entering again below would not count as a first
    // piece.
    EXPECT_EQ(choosy.OnTriggerEnter(part(a.bodyReferences.Head())), nullptr);
    choosy.allowAddComponent = true;
    EXPECT_EQ(choosy.OnTriggerEnter(part(a.bodyReferences.Head())), &a);
}

}  // namespace
}  // namespace Varkel::Kolvark
