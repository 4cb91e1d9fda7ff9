/*
 * Carries, drops or runs an enemy into hazards and checks what becomes of the enemy, the hand, the
 * hazard and the quest log. The fixture is itself the arena, so tests call its helpers directly,
 * and each starts with a fresh enemy and an empty log. Many tests lift the enemy first, because
 * several hazards treat a carried enemy differently from one on its feet. Some then call Attached
 * on a piece directly, which gives an exact number of hits that physics could not promise.
 */
#include "characters/hazards/breakable.h"
#include "characters/hazards/breakable_obstacle.h"
#include "characters/hazards/cactus.h"
#include "characters/hazards/mud_puddle.h"
#include "characters/hazards/sticky_wall.h"
#include "characters/props/small_character.h"
#include "hand/status/hand_status_module.h"
#include "meta/quests/quest_progress.h"
#include "platform/animation/animator.h"
#include "support/test_arena.h"

namespace Varkel::Kolvark {
namespace {

using testing::ElementsAre;

class Hazards : public testing::Test, public TestArena {
protected:
    // Joins the two parts of a quest entry with a colon, so an entry without a detail ends in one,
    // as in "enemy_killed:".
    std::vector<std::string> Quests() const {
        std::vector<std::string> lines;
        for (const QuestInfo& info : quests.PendingQuestInfos())
            lines.push_back(info.questIdentifier + ":" + info.additional);
        return lines;
    }

    /// A hand holding the enemy by the head, with its feet just off the ground.
    HandCharacter& Lift() {
        HandCharacter& hand = Grab(enemy.bodyReferences.Head());
        Fly(hand, {0, 5.5f, 0});
        return hand;
    }

    // Splinters and spikes that stick become children of the enemy, so counting names below it
    // counts what is stuck.
    int CountInEnemy(std::string_view name) const {
        const auto named = [&](const Transform* part) { return part->GetSceneObject().Name() == name; };
        return static_cast<int>(std::ranges::count_if(enemy.GetComponentsInChildren<Transform>(), named));
    }

    // Members are built in the order they are declared, so the quest log is in place before the
    // enemy is spawned.
    QuestProgress& quests = context.GetSceneObject().AddComponent<QuestProgress>();
    HoldableCharacter& enemy = SpawnEnemy();
};

TEST_F(Hazards, QuestsHearWhichPartWasGrabbedAndOfTheDeath) {
    const CharacterBodyReferences& parts = enemy.bodyReferences;
    // Each part is released before the next grab. An arm is logged as "Arm" whichever side it is
    // on, and the hips as "Leg".
    for (Rigidbody* part : {&parts.Head(), &parts.RightArm(), &parts.Hip()}) Grab(*part).ReleaseObject();
    enemy.Die();
    EXPECT_THAT(Quests(), ElementsAre("enemy_catched:Head", "enemy_catched:Arm", "enemy_catched:Leg", "enemy_killed:"));
}

TEST_F(Hazards, CratesBreakOnceEachAndLeaveAtMostSixSplinters) {
    auto& first = Spawn<BreakableObstacle>("templates/hazards/crate", {0, 0, 6});
    auto& second = Spawn<BreakableObstacle>("templates/hazards/crate", {10, 0, 14});
    EXPECT_TRUE(BreakableObstacle::CheckObstacleTagRecursive(first));
    HandCharacter& hand = Lift();
    // The intact model is shown before the crash and the broken one after it; exactly one of the
    // two should be active.
    EXPECT_TRUE(first.first[0]->ActiveSelf());

    Fly(hand, {0, 5, 10}, 5);
    EXPECT_TRUE(first.second[0]->ActiveSelf() && !first.first[0]->ActiveSelf());
    EXPECT_THAT(context.events, ElementsAre("crate_broken"));
    EXPECT_GT(CountInEnemy("splinter"), 0);
    // Nine more splinters are forced on, more than the limit, to show that the count stops at six.
    for (int more = 0; more < 9; ++more) first.Attached(enemy.bodyReferences.Hip(), kZero);
    EXPECT_EQ(CountInEnemy("splinter"), 6);

    hand.ReleaseObject();
    // The empty hand now sweeps back and forth through the second crate. Repeated hits must not
    // report it again, so the events hold one break for each crate and then the completion.
    for (const float z : {20.f, 14.f, 20.f, 14.f}) Fly(hand, {10, 2.5f, z}, 40);
    EXPECT_TRUE(second.isCollisionEnabled);
    EXPECT_THAT(context.events, ElementsAre("crate_broken", "crate_broken", "crate_completed"));
    EXPECT_EQ(std::ranges::count(Quests(), "AnObjectIsBroken:crate"), 2);
}

TEST_F(Hazards, ABlockTowerStandsUntilItIsActivated) {
    auto& tower = Spawn<Breakable>("templates/hazards/block_tower", {10, 0, 0});
    const Rigidbody& top = *tower.pieces.back()->rb;
    RunSeconds(1);
    // An exact comparison is intended: a piece that physics had begun to move would have settled
    // by some small amount.
    EXPECT_EQ(top.Position().y, 5);
    tower.Activate();
    RunSeconds(3);
    EXPECT_LT(top.Position().y, 3);
}

TEST_F(Hazards, MudSoilsOnlyTheCarriedAndWearsOff) {
    auto& mud = Spawn<MudPuddle>("templates/hazards/mud_puddle");
    RunSeconds(0.5f);
    EXPECT_FALSE(mud.mudOnCharacterEffect.HasItem());

    HandCharacter& hand = Lift();
    // A low known start, so a value above 5 a moment later must come from the mud.
    hand.StatusModule().holdDuration.SetCurrent(1);
    RunSeconds(0.2f);
    EXPECT_GT(hand.StatusModule().holdDuration.Current(), 5);
    EXPECT_TRUE(mud.animator->CurrentState().IsName("disturbed"));
    // The grab has already written an entry, so the mud's entry is the last one.
    EXPECT_EQ(Quests().back(), "mud_enemy:");

    Fly(hand, {12, 6, 0});
    EXPECT_TRUE(mud.animator->CurrentState().IsName("wave"));
    EXPECT_THAT(mud.mudOnCharacterEffect.CurrentItem()->GetTransform().Position(),
                IsNear(enemy.ragdoll->HipPosition(), 0.5f));
    RunSeconds(4.5f);
    EXPECT_FALSE(mud.mudOnCharacterEffect.HasItem());
}

TEST_F(Hazards, ACactusKillsWithEnoughSpikes) {
    Spawn("templates/hazards/cactus", {0, 0, 6});
    HandCharacter& hand = Lift();
    Fly(hand, {0, 6, 6});
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(enemy.Carrier(), nullptr);
    EXPECT_GE(CountInEnemy("stuck_spike"), 4);
}

TEST_F(Hazards, TheFirstSpikeNeverHurtsAndASurvivorIsDroppedLimp) {
    auto& cactus = Spawn<Cactus>("templates/hazards/cactus", {20, 0, 0});
    const auto spikes = cactus.GetComponentsInChildren<Cactus::CactusPiece>();
    // Even with a limit of one, the first spike costs nothing. The second takes health from 2 to
    // 1, and the survivor is let go, stunned and free to be held again.
    cactus.pieceCountToKillCharacter = 1;
    enemy.SetMaxHealth(2);
    Lift();
    spikes[0]->Attached(enemy, enemy.bodyReferences.Hip(), kZero);
    EXPECT_EQ(enemy.CurrentHealth(), 2);
    spikes[1]->Attached(enemy, enemy.bodyReferences.Hip(), kZero);
    EXPECT_EQ(enemy.CurrentHealth(), 1);
    EXPECT_TRUE(enemy.CanBeHolded() && enemy.ragdoll->Stunned());
}

TEST_F(Hazards, AStickyWallKillsAndKeepsTheBodyHanging) {
    auto& wall = Spawn<StickyWall>("templates/hazards/sticky_wall", {0, 0, 8});
    HandCharacter& hand = Lift();
    EXPECT_FALSE(enemy.AreLimbsHeld());
    Fly(hand, {0, 6, 7});
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(hand.joint.Holded(), nullptr) << "or it would be stuck with a corpse";
    // Three seconds are enough for an unsupported body to drop, so hips still above 1.2 mean that
    // the wall carries it.
    RunSeconds(3);
    EXPECT_NEAR(enemy.ragdoll->HipPosition().z, 6, 2);
    EXPECT_GT(enemy.ragdoll->HipPosition().y, 1.2f);
    EXPECT_TRUE(enemy.AreLimbsHeld()) << "its joints are pulled apart on purpose";
    // The wall goes at once, without waiting for a step, and must let go of the limbs as it does.
    wall.GetSceneObject().DestroyImmediate();
    EXPECT_FALSE(enemy.AreLimbsHeld());
}

TEST_F(Hazards, ASpikeBedMakesAVictimVanish) {
    Spawn("templates/hazards/spike_bed", {0, 0, 8});
    HandCharacter& hand = Lift();
    Fly(hand, {0, 5.5f, 8});
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(hand.joint.Holded(), nullptr);
    // Unlike the sticky wall, which keeps the body on show, this hazard removes it from the scene.
    EXPECT_FALSE(enemy.GetSceneObject().ActiveSelf());
}

TEST_F(Hazards, ABumperKnocksARunnerOverOnce) {
    Spawn("templates/hazards/bumper", {0, 0, 5});
    enemy.SetMoveInput({0, 1});
    ASSERT_TRUE(RunUntil([&] { return enemy.ragdoll->Stunned(); }, 3));
    // The two checks bracket the stun between 1.4 and 1.7 seconds. A second knock from the bumper
    // would stretch it past the later one.
    RunSeconds(1.4f);
    EXPECT_TRUE(enemy.ragdoll->Stunned());
    RunSeconds(0.3f);
    EXPECT_FALSE(enemy.ragdoll->Stunned());
    EXPECT_EQ(enemy.ragdoll->puppet->muscleSpring, 50);
}

TEST_F(Hazards, ACritterRoamsTheCarnivalGroundAndNoOther) {
    Spawn(R"({ "tag": "Carnival", "boxCollider": { "size": [14, 0.2, 14] } })", {15, 0, 0});
    const Transform& critter = Spawn<Transform>("templates/props/critter", {15, 0.6f, 0});
    Bounds roamed{critter.Position()};
    // Looks four times a second for 25 seconds and keeps the box around all the places seen.
    for (int look = 0; look < 100; ++look) {
        RunSeconds(0.25f);
        roamed.Encapsulate(critter.Position());
    }
    // The smaller side must exceed 7, half the width of the ground, so pacing along a single axis
    // is not enough.
    EXPECT_GT(std::min(roamed.Size().x, roamed.Size().z), 7);
    // The 7 is a half size, giving x from 8 to 22 and z from -7 to 7, the edges of the tagged
    // ground. The extra parentheses keep the commas inside the braces from splitting the macro's
    // argument.
    EXPECT_TRUE((Bounds{{15, 0, 0}, Vector3(7)}.Contains(roamed.Min()) &&
                 Bounds{{15, 0, 0}, Vector3(7)}.Contains(roamed.Max())));
}

}  // namespace
}  // namespace Varkel::Kolvark
