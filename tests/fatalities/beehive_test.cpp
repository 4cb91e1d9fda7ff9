#include "fatalities/props/beehive.h"

#include "characters/character/holdable_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// A hive on the ground before the hand, an enemy beyond it, and one far away so that a kill does not end the level.
class BeehiveTest : public testing::Test {
protected:
    BeehiveTest()
        : game(R"({
            "hive": { "template": "templates/station_props/beehive", "position": [0, 0, 5] },
            "victim": { "template": "templates/characters/enemy", "position": [0, 0, 24], "rotation": [0, 180, 0] },
            "bystander": { "template": "templates/characters/enemy", "position": [25, 0, 60] } })") {
        game.TapToPlay();
    }

    void Grab(Holdable& holdable, Rigidbody& body) {
        game.Hand().ResetLastReleseTime();
        ASSERT_TRUE(game.Hand().HoldPiece(holdable, holdable.FindPiece(body), body, HandCharacter::JointMode::Default));
    }
    void PickUpTheHive() {
        Grab(hive, *hive.GetComponent<Rigidbody>());
        ASSERT_EQ(hive.CurrentState(), Beehive::State::Carried);
    }
    /// Flies on, holding the screen, until `done`.
    bool FlyUntil(const std::function<bool()>& done, float seconds) {
        game.Press();
        const bool came = game.RunUntil(done, seconds);
        game.finger.Up();
        return came;
    }

    TestKolvark game;
    Beehive& hive = game.Get<Beehive>("hive");
    HoldableCharacter& victim = game.Get<HoldableCharacter>("victim");
};

TEST_F(BeehiveTest, MakesTheHandDropWhomeverItCarriesNearTheHiveUntilTheHiveIsPickedUp) {
    victim.GetTransform().SetPosition({0, 0, 9});
    game.RunSeconds(0.5f);
    Grab(victim, victim.bodyReferences.Hip());
    game.RunSteps(2);
    EXPECT_NE(victim.Carrier(), &game.Hand());
    EXPECT_EQ(hive.CurrentState(), Beehive::State::Ready);
}

TEST_F(BeehiveTest, StingsWithEveryBeeAndColoursTheMarksOfTheDead) {
    PickUpTheHive();
    ASSERT_TRUE(FlyUntil([&] { return hive.CurrentState() == Beehive::State::Chasing; }, 6));
    EXPECT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Busy);
    ASSERT_TRUE(game.RunUntil([&] { return hive.CurrentState() == Beehive::State::PostEvents; }, 10));
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(hive.Stings().size(), size_t(hive.beeCount));
    for (const Ref<MeshRenderer>& mark : hive.Stings()) EXPECT_EQ(mark->GetMaterial().color, victim.deadColor);
    EXPECT_EQ(hive.Carrier(), nullptr);
    EXPECT_TRUE(game.RunUntil([&] { return !hive.Helper().IsActive(); }, 1));
}

TEST_F(BeehiveTest, LetsAVictimThatLivesThroughTheHitGoStunned) {
    victim.SetMaxHealth(2);
    PickUpTheHive();
    ASSERT_TRUE(FlyUntil([&] { return hive.CurrentState() == Beehive::State::Chasing; }, 6));
    ASSERT_TRUE(game.RunUntil([&] { return hive.CurrentState() == Beehive::State::PostEvents; }, 10));
    EXPECT_FALSE(victim.IsDead());
    EXPECT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(victim.ragdoll->Stunned());
}

TEST_F(BeehiveTest, HitsAtOnceWithoutBees) {
    hive.GetSceneObject().SetActive(false);
    auto& empty = game.Spawn<Beehive>(
        R"({ "extends": "templates/station_props/beehive", "components": { "Beehive": { "beeCount": 0 } } })",
        {0, 0, 5});
    game.RunSteps(2);
    Grab(empty, *empty.template GetComponent<Rigidbody>());
    ASSERT_TRUE(FlyUntil([&] { return empty.CurrentState() != Beehive::State::Carried; }, 6));
    game.RunSteps(1);
    EXPECT_EQ(empty.CurrentState(), Beehive::State::PostEvents);
    EXPECT_TRUE(victim.IsDead());
}

TEST_F(BeehiveTest, ADroppedHiveKeepsItsSwarmButAttacksNobodyAndCannotBePickedUpAgain) {
    PickUpTheHive();
    game.Hand().ReleaseObject();
    hive.GetTransform().SetPosition(victim.GetTransform().Position() + kRight * 2.f);
    game.RunSeconds(2);
    EXPECT_EQ(hive.CurrentState(), Beehive::State::Carried);
    EXPECT_FALSE(hive.CanBeHolded());
    EXPECT_FALSE(victim.IsDead());
}

}  // namespace
}  // namespace Varkel::Kolvark
