/*
 * Carries a skunk to an enemy and checks how its smell builds up, poisons the first victim and
 * ends the skunk's use. Poisoning time is kept per character and grows only while the skunk is
 * carried. Both ways out, a poisoning and a drop, leave it asleep.
 */
#include "fatalities/props/skunk.h"

#include "characters/character/holdable_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_station_prop.h"

namespace Varkel::Kolvark {
namespace {

/// A skunk before the hand on a floor of no ground, an enemy beyond it, and one far away.
class SkunkTest : public testing::Test {
protected:
    TestStationProp game{"skunk"};
    Skunk& skunk = game.Prop<Skunk>();
    HoldableCharacter& victim = game.Victim();
};

TEST_F(SkunkTest, StartsToCountTheSmellOnlyAtTheSecondCarriedStepOfSomebodyInItsReach) {
    // Puts the victim within reach of the smell before the pickup, so the steps after it are all
    // that decide the count.
    victim.GetTransform().SetPosition({0, 0, 6});
    game.RunSeconds(0.3f);
    game.PickUp();
    game.RunSteps(1);
    EXPECT_EQ(skunk.PoisoningTime(victim), 0);
    game.RunSteps(2);
    EXPECT_GT(skunk.PoisoningTime(victim), 0);
}

TEST_F(SkunkTest, PoisonsTheFirstWhoBreathesEnoughAndThenSleepsOutOfSight) {
    game.PickUp();
    ASSERT_TRUE(game.FlyUntil([&] { return skunk.Helper().IsActive(); }, 8));
    EXPECT_EQ(skunk.Character(), &victim);
    // The skunk is asleep as soon as the poisoning starts, but its object is switched off only
    // after the helper has finished.
    EXPECT_TRUE(skunk.IsSleeping());
    EXPECT_EQ(victim.ragdoll->idleOverrideAnimation, victim.animationModule.poisoningDeath);
    ASSERT_TRUE(game.RunUntil([&] { return !skunk.Helper().IsActive(); }, 5));
    game.RunSeconds(0.5f);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_FALSE(skunk.GetSceneObject().ActiveSelf());
    EXPECT_EQ(game.Hand().joint.Holded(), nullptr);
}

TEST_F(SkunkTest, LetsAVictimThatLivesThroughItGoStunnedAndStillGoesAway) {
    // With 2 health the victim survives the poisoning, and the skunk must still vanish.
    victim.SetMaxHealth(2);
    game.PickUp();
    ASSERT_TRUE(game.FlyUntil([&] { return skunk.Helper().IsActive(); }, 8));
    ASSERT_TRUE(game.RunUntil([&] { return !skunk.GetSceneObject().ActiveSelf(); }, 5));
    EXPECT_FALSE(victim.IsDead());
    EXPECT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(victim.ragdoll->Stunned());
}

TEST_F(SkunkTest, SleepsForGoodOnceDroppedAndCannotBeTakenAgain) {
    game.PickUp();
    game.RunSteps(3);
    // Read just before the release. No step runs in between, so the drop of 2 happens within
    // ReleaseObject itself and not by falling.
    const float dropped = skunk.GetTransform().Position().y;
    game.Hand().ReleaseObject();
    EXPECT_NEAR(skunk.GetTransform().Position().y, dropped - 2, 0.01f);
    EXPECT_TRUE(skunk.IsSleeping());
    EXPECT_FALSE(skunk.CanBeHolded());
}

}  // namespace
}  // namespace Varkel::Kolvark
