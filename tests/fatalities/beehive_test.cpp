/*
 * Plays a beehive from pick-up to the end of its attack, and checks when it takes a victim and
 * what it leaves behind. The tests follow the hive's state from Ready through Carried and Chasing
 * to PostEvents, while the victim goes to Busy and ends up dead or stunned. The state is waited
 * for with a time limit, so a hive that gets stuck fails the test.
 */
#include "fatalities/props/beehive.h"

#include "characters/character/holdable_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_station_prop.h"

namespace Varkel::Kolvark {
namespace {

/// A hive on the ground before the hand, an enemy beyond it, and one far away so that a kill does not end the level.
class BeehiveTest : public testing::Test {
protected:
    // Declared first because hive and victim are references obtained from it.
    TestStationProp game{"beehive"};
    Beehive& hive = game.Prop<Beehive>();
    HoldableCharacter& victim = game.Victim();

    // Puts a body straight into the hand without flying to it. A failed ASSERT_ leaves only this
    // helper, and the test that called it goes on.
    void Grab(Holdable& holdable, Rigidbody& body) {
        game.Hand().ResetLastReleseTime();
        ASSERT_TRUE(game.Hand().HoldPiece(holdable, holdable.FindPiece(body), body, HandCharacter::JointMode::Default));
    }
};

TEST_F(BeehiveTest, MakesTheHandDropWhomeverItCarriesNearTheHiveUntilTheHiveIsPickedUp) {
    victim.GetTransform().SetPosition({0, 0, 9});
    game.RunSeconds(0.5f);
    Grab(victim, victim.bodyReferences.Hip());
    game.RunSteps(2);
    EXPECT_NE(victim.Carrier(), &game.Hand());
    // Making the hand let go must not use the hive up or start its attack.
    EXPECT_EQ(hive.CurrentState(), Beehive::State::Ready);
}

TEST_F(BeehiveTest, StingsWithEveryBeeAndColoursTheMarksOfTheDead) {
    game.PickUp();
    ASSERT_TRUE(game.FlyUntil([&] { return hive.CurrentState() == Beehive::State::Chasing; }, 6));
    EXPECT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Busy);
    ASSERT_TRUE(game.RunUntil([&] { return hive.CurrentState() == Beehive::State::PostEvents; }, 10));
    EXPECT_TRUE(victim.IsDead());
    // One mark for each bee: a bee that fails to sting, or stings twice, breaks the count.
    EXPECT_EQ(hive.Stings().size(), size_t(hive.beeCount));
    for (const Ref<MeshRenderer>& mark : hive.Stings()) EXPECT_EQ(mark->GetMaterial().color, victim.deadColor);
    EXPECT_EQ(hive.Carrier(), nullptr);
    EXPECT_TRUE(game.RunUntil([&] { return !hive.Helper().IsActive(); }, 1));
}

TEST_F(BeehiveTest, LetsAVictimThatLivesThroughTheHitGoStunned) {
    // With a maximum of 2 the victim outlives the same attack that kills it in the test above.
    victim.SetMaxHealth(2);
    game.PickUp();
    ASSERT_TRUE(game.FlyUntil([&] { return hive.CurrentState() == Beehive::State::Chasing; }, 6));
    ASSERT_TRUE(game.RunUntil([&] { return hive.CurrentState() == Beehive::State::PostEvents; }, 10));
    EXPECT_FALSE(victim.IsDead());
    EXPECT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(victim.ragdoll->Stunned());
}

TEST(Beehive, HitsAtOnceWithoutBees) {
    TestStationProp game("beehive", R"({ "Beehive": { "beeCount": 0 } })");
    auto& empty = game.Prop<Beehive>();
    game.PickUp();
    // Waits for any state but Carried, since without bees the chase may be over before it can be
    // seen.
    ASSERT_TRUE(game.FlyUntil([&] { return empty.CurrentState() != Beehive::State::Carried; }, 6));
    game.RunSteps(1);
    EXPECT_EQ(empty.CurrentState(), Beehive::State::PostEvents);
    EXPECT_TRUE(game.Victim().IsDead());
}

TEST_F(BeehiveTest, ADroppedHiveKeepsItsSwarmButAttacksNobodyAndCannotBePickedUpAgain) {
    game.PickUp();
    game.Hand().ReleaseObject();
    // Two units from the victim, so that distance is not what keeps the hive from attacking.
    hive.GetTransform().SetPosition(victim.GetTransform().Position() + kRight * 2.f);
    game.RunSeconds(2);
    // The state stays Carried although no hand holds the hive, and this is what tells a dropped
    // hive from a fresh one, which is Ready.
    EXPECT_EQ(hive.CurrentState(), Beehive::State::Carried);
    EXPECT_FALSE(hive.CanBeHolded());
    EXPECT_FALSE(victim.IsDead());
}

}  // namespace
}  // namespace Varkel::Kolvark
