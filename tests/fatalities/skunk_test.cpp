#include "fatalities/props/skunk.h"

#include "characters/character/holdable_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// A skunk before the hand on a floor of no ground, an enemy beyond it, and one far away.
class SkunkTest : public testing::Test {
protected:
    SkunkTest()
        : game(R"({
            "skunk": { "template": "templates/station_props/skunk", "position": [0, 0, 5] },
            "victim": { "template": "templates/characters/enemy", "position": [0, 0, 24], "rotation": [0, 180, 0] },
            "bystander": { "template": "templates/characters/enemy", "position": [25, 0, 60] } })") {
        game.TapToPlay();
    }

    void PickUp() {
        game.Hand().ResetLastReleseTime();
        Rigidbody& body = *skunk.GetComponent<Rigidbody>();
        ASSERT_TRUE(game.Hand().HoldPiece(skunk, skunk.FindPiece(body), body, HandCharacter::JointMode::Default));
    }
    /// Flies on, holding the screen, until `done`.
    bool FlyUntil(const std::function<bool()>& done, float seconds) {
        game.Press();
        const bool came = game.RunUntil(done, seconds);
        game.finger.Up();
        return came;
    }

    TestKolvark game;
    Skunk& skunk = game.Get<Skunk>("skunk");
    HoldableCharacter& victim = game.Get<HoldableCharacter>("victim");
};

TEST_F(SkunkTest, StartsToCountTheSmellOnlyAtTheSecondCarriedStepOfSomebodyInItsReach) {
    victim.GetTransform().SetPosition({0, 0, 6});
    game.RunSeconds(0.3f);
    PickUp();
    game.RunSteps(1);
    EXPECT_EQ(skunk.PoisoningTime(victim), 0);
    game.RunSteps(2);
    EXPECT_GT(skunk.PoisoningTime(victim), 0);
}

TEST_F(SkunkTest, PoisonsTheFirstWhoBreathesEnoughAndThenSleepsOutOfSight) {
    PickUp();
    ASSERT_TRUE(FlyUntil([&] { return skunk.Helper().IsActive(); }, 8));
    EXPECT_EQ(skunk.Character(), &victim);
    EXPECT_TRUE(skunk.IsSleeping());
    EXPECT_EQ(victim.ragdoll->idleOverrideAnimation, victim.animationModule.poisoningDeath);
    ASSERT_TRUE(game.RunUntil([&] { return !skunk.Helper().IsActive(); }, 5));
    game.RunSeconds(0.5f);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_FALSE(skunk.GetSceneObject().ActiveSelf());
    EXPECT_EQ(game.Hand().joint.Holded(), nullptr);
}

TEST_F(SkunkTest, LetsAVictimThatLivesThroughItGoStunnedAndStillGoesAway) {
    victim.SetMaxHealth(2);
    PickUp();
    ASSERT_TRUE(FlyUntil([&] { return skunk.Helper().IsActive(); }, 8));
    ASSERT_TRUE(game.RunUntil([&] { return !skunk.GetSceneObject().ActiveSelf(); }, 5));
    EXPECT_FALSE(victim.IsDead());
    EXPECT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(victim.ragdoll->Stunned());
}

TEST_F(SkunkTest, SleepsForGoodOnceDroppedAndCannotBeTakenAgain) {
    PickUp();
    game.RunSteps(3);
    const float dropped = skunk.GetTransform().Position().y;
    game.Hand().ReleaseObject();
    EXPECT_NEAR(skunk.GetTransform().Position().y, dropped - 2, 0.01f);
    EXPECT_TRUE(skunk.IsSleeping());
    EXPECT_FALSE(skunk.CanBeHolded());
}

}  // namespace
}  // namespace Varkel::Kolvark
