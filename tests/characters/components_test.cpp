/*
 * Builds small levels from JSON text, sends numbered inputs to the named objects in them and
 * checks how a walking character responds. Most tests go through WalkerLevel, which puts a walker
 * in the level and runs one step so that its character exists; the skin tests build the arena
 * themselves because the skin must be chosen before that step. Components reach the character
 * either through a link such as "0 -> walker:2" or through a body part sent along with the input.
 * After an input the tests let time pass where the effect needs it, then read the animator, the
 * ragdoll or the health.
 */
#include "characters/character/character_head_bar.h"
#include "characters/components/action_component.h"
#include "characters/components/character_look_at_component.h"
#include "characters/components/enemy_animation_component.h"
#include "characters/components/face_reaction_component.h"
#include "characters/components/victim_animation_component.h"
#include "characters/components/walking_character_component.h"
#include "characters/props/radar.h"
#include "characters/weapons/melee_weapon.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "flow/progress/a_game_progress.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/image.h"
#include "support/test_arena.h"

namespace Varkel::Kolvark {
namespace {

constexpr int kFaceLayer = 2;

/// A level with a walking character called "walker", who has appeared.
class WalkerLevel : public TestArena {
public:
    // Doubled braces are literal ones for fmt. The fields follow a comma inside the walker's
    // entry, and the others follow a comma after it, so neither may be empty; the probe is there
    // to fill the second place.
    explicit WalkerLevel(std::string_view fields, std::string_view others = R"("probe": { "kind": "Probe" })")
        : TestArena(fmt::format(
              R"("walker": {{ "kind": "WalkingCharacter", "characterRes": "templates/characters/enemy", {} }}, {})",
              fields, others)) {
        // The character is created during this step. Walker() dereferences it without a check, so
        // nothing may call it earlier.
        RunSteps(1);
    }

    HoldableCharacter& Walker() const { return *Get<WalkingCharacterComponent::Data>("walker").Character(); }

    // Waits up to six seconds for the character to come within half a unit of the point. The
    // result must be used, since running out of time is reported in no other way.
    [[nodiscard]] bool Reaches(Vector3 point) {
        return RunUntil([&] { return Distance(Walker().ragdoll->CharacterPosition(), point) < 0.5f; }, 6);
    }

    std::string State(int layer = 0) const {
        return Walker().GetAnimator().CurrentState(layer).shortNameHash.ToString();
    }
    // Sends the hips along as the body, from which the component finds the character it should act
    // on.
    void SendBody(std::string_view name, int input) const { Send(name, input, Walker().bodyReferences.Hip()); }
};

// Poses are relative to the walker's own position and rotation. With a quarter turn about y at x =
// 5, the local point (0, 0, 1) becomes (6, 0, 0), (0, 0, 7) becomes (12, 0, 0) and (6, 0, 7)
// becomes (12, 0, -6). The walker waits at the first of these until it is told to move.
TEST(WalkingCharacter, PatrolsItsLoopWhenToldAndResumesWhereItWasHeading) {
    WalkerLevel level(R"("position": [5, 0, 0], "rotation": [0, 90, 0], "startOnAwake": false, "movePreset": 0,
        "poses": [{ "position": [0, 0, 1] }, { "position": [0, 0, 7] }, { "position": [6, 0, 7] }])");
    level.RunSeconds(1);
    EXPECT_THAT(level.Walker().ragdoll->CharacterPosition(), IsNear({6, 0, 0}, 0.3f));
    level.Send("walker", WalkingCharacterComponent::kMove);
    ASSERT_TRUE(level.Reaches({12, 0, 0}));
    EXPECT_EQ(level.State(), "walk");

    // A second past the corner it is on its way to (12, 0, -6). After the pause it must reach that
    // point first and then close the loop at (6, 0, 0); the two waits run in that order because &&
    // evaluates its left side first.
    level.RunSeconds(1);
    level.Send("walker", WalkingCharacterComponent::kStop);
    level.RunSeconds(1);
    EXPECT_EQ(level.State(), "idle");
    level.Send("walker", WalkingCharacterComponent::kMove);
    EXPECT_TRUE(level.Reaches({12, 0, -6}) && level.Reaches({6, 0, 0}));
}

TEST(WalkingCharacter, GetsItsHealthTeamWeaponAndIdleFromTheLevel) {
    WalkerLevel level(R"("position": [5, 0, 0], "extraHealth": 2, "teamOverride": 4, "animationOverride": "dance",
        "characterWeaponRes": "templates/characters/weapons/club")");
    level.RunSeconds(0.5f);
    // The enemy's own health of 1 plus the extra 2.
    EXPECT_EQ(level.Walker().CurrentHealth(), 3);
    EXPECT_EQ(CharacterData::GetForPlayer(level.Player()).GetCurrentCount(4), 1);
    EXPECT_NE(level.Walker().AI()->CurrentWeapon(), nullptr);
    EXPECT_EQ(level.State(), "dance");
}

// The level asks for "enemy_grape", so finding "enemy" shows that the equipped skin wins over the
// named template.
TEST(WalkingCharacter, WearsTheEquippedSkin) {
    TestArena arena(R"("walker": { "kind": "WalkingCharacter", "characterRes": "templates/characters/enemy_grape" },
        "skins": { "kind": "EnemySkinManager", "itemSet": "items/enemies" })");
    arena.Get("skins").Start({});  // Again, now that there is a context.
    arena.RunSteps(1);
    EXPECT_EQ(arena.Get<WalkingCharacterComponent::Data>("walker").Character()->GetSceneObject().Name(), "enemy");
}

TEST(WalkingCharacter, WearsTheDefaultSkinWhenTheSaveNamesAnUnknownOne) {
    TestArena arena(R"("walker": { "kind": "WalkingCharacter" },
        "skins": { "kind": "EnemySkinManager", "itemSet": "items/enemies" })");
    AGameProgress& progress = BaseLevelPlayer::ContextOf(arena.Player()).GameProgressValue();
    // The unknown id has to be in the progress before the skins start and before the step that
    // creates the character. The walker names no template here, so its look comes from the skin
    // set alone.
    progress.GetItemSet(Assets::Load<ItemSet>("items/enemies")).SetEquippedItem(77);
    arena.Get("skins").Start({});
    arena.RunSteps(1);
    EXPECT_EQ(arena.Get<WalkingCharacterComponent::Data>("walker").Character()->GetSceneObject().Name(), "enemy");
}

TEST(CharacterComponents, AnimationInputsPickTheirStatesForTheLivingOnly) {
    WalkerLevel level(
        R"("position": [0, 0, 0])",
        R"("face": { "kind": "FaceReaction" }, "victim": { "kind": "VictimAnimation" }, "enemy": { "kind": "EnemyAnimation" })");
    // The rows run in order on one living walker, so each starts from the state the last one left.
    // The final row depends on this: input -1 is unknown and must leave "collect" from the row
    // above untouched.
    const std::tuple<const char*, int, int, const char*> cases[] = {{"face", 8, kFaceLayer, "laughing"},
                                                                    {"face", 9, kFaceLayer, "sobbing"},
                                                                    {"face", 12, kFaceLayer, "sobbing"},
                                                                    {"victim", 1, 0, "applaud"},
                                                                    {"victim", 6, 0, "stroll"},
                                                                    {"enemy", 8, 0, "struggle"},
                                                                    {"enemy", 9, 0, "idle"},
                                                                    {"enemy", 10, 0, "dropKick"},
                                                                    {"enemy", 18, 0, "collect"},
                                                                    {"enemy", -1, 0, "collect"}};
    for (const auto& [name, input, layer, state] : cases) {
        level.SendBody(name, input);
        level.RunSeconds(0.1f);
        EXPECT_EQ(level.State(layer), state) << name << input;
    }
    // Death must hold the face whichever way the input arrives, once with a body and once with a
    // plain number in its place.
    level.Walker().Die();
    level.SendBody("face", FaceReactionComponent::kHappy);
    level.Send("face", FaceReactionComponent::kHappy, 7);
    EXPECT_EQ(level.State(kFaceLayer), "dead");
}

TEST(CharacterComponents, StopLookingTurnsTheHeadBackToWhereItWas) {
    WalkerLevel level(R"("rotation": [0, 90, 0])",
                      R"("mark": { "template": "templates/hazards/block", "position": [9, 4, 9] },
        "look": { "kind": "CharacterLookAt", "time": 0.3, "links": ["0 -> walker:2", "1 -> mark"] })");
    const Rigidbody& head = level.Walker().bodyReferences.Head();
    level.RunSeconds(0.5f);
    const Quaternion before = head.Rotation();
    // Stopping before any start must leave the head alone, as there is no earlier pose to go back
    // to.
    level.Send("look", CharacterLookAtComponent::kStopLooking);
    EXPECT_THAT(head.Rotation(), IsTurnedLike(before));
    level.Send("look", CharacterLookAtComponent::kStartLooking);
    level.RunSeconds(1);
    // The walker faces 90 degrees, while the mark at (9, 4, 9) lies at 45 degrees from the origin.
    // One second is well past the turning time of 0.3, so the turn is complete.
    EXPECT_THAT(head.Rotation(), IsTurnedLike(Euler(0, 45, 0), 10));
    level.Send("look", CharacterLookAtComponent::kStopLooking);
    // No step runs between the input and this check, so the head must be back at once and not by a
    // gradual turn.
    EXPECT_THAT(head.Rotation(), IsTurnedLike(before));
}

TEST(CharacterComponents, ActionThrowsOnlyTheCarriedAndKills) {
    WalkerLevel level(R"("position": [0, 0, 0])",
                      R"("action": { "kind": "Action", "throwForce": 900, "upForce": 400 })");
    // Nobody carries the walker yet, so the throw must be ignored; a real throw would leave it
    // stunned.
    level.SendBody("action", ActionComponent::kThrow);
    EXPECT_FALSE(level.Walker().ragdoll->Stunned());

    HandCharacter& hand = level.Grab(level.Walker().bodyReferences.Head());
    level.Fly(hand, {0, 8, 0});
    level.SendBody("action", ActionComponent::kThrow);
    // The hand is switched off after the throw so that it cannot disturb the flight. A single step
    // then shows the launch speed before gravity has changed it much.
    hand.GetSceneObject().SetActive(false);
    level.RunSteps(1);
    EXPECT_THAT(level.Walker().ragdoll->Velocity(), IsNear(hand.GetTransform().Forward() * 18.f + kUp * 7.5f, 0.6f));
    level.SendBody("action", ActionComponent::kKill);
    EXPECT_TRUE(level.Walker().IsDead());
}

TEST(CharacterComponents, AKillerCountsOnlyHitsThatAreFarEnoughApart) {
    WalkerLevel level(R"("position": [0, 0, 0])",
                      R"("killer": { "kind": "Killer", "res": "templates/hazards/block", "position": [10, 1, 0],
        "scale": [3, 1, 3], "collisionCountForKill": 3, "nextCollisionDelay": 3 })");
    HoldableCharacter& victim = level.Walker();
    // The body is made limp so that it drops onto the block and stays down between the falls.
    victim.ragdoll->MakeItRagdoll();
    // Drops are four seconds apart, longer than the delay of three, so each one counts. Limbs that
    // strike within the same delay count as one hit. The victim must therefore be alive at the
    // start of the third drop, after two hits, and dead after it.
    for (int drop = 1; drop <= 3; ++drop) {
        EXPECT_FALSE(victim.IsDead()) << drop;
        victim.ragdoll->MoveRigToBody();
        victim.ragdoll->puppet->Teleport({{10, 4, 0}, kIdentity});
        level.RunSeconds(4);
    }
    EXPECT_TRUE(victim.IsDead());
}

TEST(CharacterComponents, ASpawnerDropsObjectsByDistanceUntilItsTimeIsUp) {
    WalkerLevel level(R"("poses": [{ "position": [0, 0, -25] }, { "position": [0, 0, 25] }])",
                      R"("trail": { "kind": "EnemyObjectSpawner",
        "objectReference": "templates/hazards/splinter", "spawnDistanceInterval": 3, "maxDuration": 3, "startOnAwake": true, "links": ["0 -> walker:2"] })");
    level.RunSeconds(6);
    std::vector<float> drops;
    // Dropped objects become children of the player, next to others, so they are picked out by
    // name.
    for (const Transform* child : level.Player().GetTransform().Children()) {
        if (child->GetSceneObject().Name() == "splinter") drops.push_back(child->Position().z);
    }
    // The walker starts at z = -25 and the first drop comes after a full interval, at -22, not at
    // the start. The next would be at -13, but the limit of three seconds ends the trail before
    // it, although the level runs for six.
    EXPECT_THAT(drops, testing::Pointwise(testing::FloatNear(0.4f), {-22.f, -19.f, -16.f}));
}

TEST(Radar, PointsAtThePaintedImpostorAndFliesAtItWhenCarriedClose) {
    WalkerLevel level(R"("position": [0, 0, 15])",
                      R"("radar": { "template": "templates/props/radar", "position": [-15, 5, 15] },
        "morpher": { "kind": "CPICharacterMorpher", "impostorColor": "#39C96B", "impostorColorAccent": "#FFFFFF", "links": ["0 -> walker:2"] })");
    auto& radar = level.Get<Radar>("radar");
    level.RunSteps(2);
    EXPECT_EQ(level.Walker().bodyReferences.HeadMeshRenderer()->SharedMaterial(1)->emission.ToHex(), "#39C96B");
    EXPECT_THAT(radar.redDot->LocalPosition(), IsNear({0.35f, 0, -0.3f}, 0.01f));

    HandCharacter& hand = level.Grab(*radar.GetComponent<Rigidbody>());
    // From (-5, 4, 10) the impostor is 5 to the side and 5 ahead, or 45 degrees off, and the radar
    // stays in the hand. From (-2, 4, 8) it is 2 to the side and 7 ahead, about 16 degrees off,
    // and the radar flies at it and knocks it over.
    level.Fly(hand, {-5, 4, 10});
    EXPECT_NE(hand.joint.Holded(), nullptr) << "near, but 45 degrees to the side";
    level.Fly(hand, {-2, 4, 8});
    level.RunSeconds(3);
    EXPECT_TRUE(level.Walker().ragdoll->Stunned());
}

TEST(CharacterHeadBar, ShowsTheWeaponsDamageRidesOnTheHandAndHidesForTheDead) {
    WalkerLevel level(R"("position": [0, 0, 15], "characterWeaponRes": "templates/characters/weapons/club")");
    level.Spawn(R"({ "components": { "Camera": {} } })", {0, 5, -10});
    HoldableCharacter& enemy = level.Walker();
    // Set before Init so that the bar is built from it. The damage of 2.7 must show as 2, rounded
    // down.
    dynamic_cast<MeleeWeapon&>(*enemy.AI()->CurrentWeapon()).damage.minValue = 2.7f;
    CharacterHeadBar& bar = Instantiate(*enemy.headBarRes);
    bar.Init(enemy);
    level.RunSeconds(0.2f);
    ASSERT_EQ(bar.damageBar.Count(), 2);
    // The camera stands at z = -10 and the enemy at 15, so a bar that turns to the camera faces
    // back.
    EXPECT_THAT(bar.GetTransform().Forward(), IsNear(kBack, 0.1f));

    HandCharacter& hand = level.Grab(enemy.bodyReferences.Head());
    level.RunSteps(1);
    // While the enemy is carried, the bar moves under the hand and its damage images take another
    // material. On death the canvas is switched off, but the bar itself remains.
    EXPECT_EQ(bar.GetTransform().Parent(), &hand.GetTransform());
    EXPECT_TRUE(bar.canvas->Enabled() && bar.damageBar[1].images[0]->material == bar.materialWhileHolded);
    enemy.Die();
    level.RunSteps(1);
    EXPECT_FALSE(bar.canvas->Enabled());
}

}  // namespace
}  // namespace Varkel::Kolvark
