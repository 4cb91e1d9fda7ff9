/*
 * Checks that the black hole's push depends on the finger up to a set share of its maximum, and
 * then runs on to the kill without it.
 */
#include "fatalities/stations/black_hole.h"

#include "characters/character/holdable_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(BlackHole, PushesOnByItselfOncePastItsThreshold) {
    TestStation game({.path = "templates/stations/black_hole",
                      .keys = R"("components": { "BlackHole": { "autoCompleteThreshold": 0.5 } })"});
    auto& hole = game.GetStation<BlackHole>();
    ASSERT_TRUE(game.Bring());
    game.Press();
    ASSERT_TRUE(game.RunUntil([&] { return hole.AutoCompleting(); }, 5));
    // The threshold is a share of maxInpulsion: with 0.5, a maximum of 10 would be passed at 5.
    EXPECT_GE(hole.pusherModule.CurrentInpulsion() / hole.pusherModule.maxInpulsion, 0.5f);
    EXPECT_TRUE(game.Victim().AreLimbsHeld()) << "the push pulls each limb its own way";
    // Lifted before the victim dies, so only the automatic push can finish the kill.
    game.finger.Up();
    ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, 5));
    EXPECT_FALSE(hole.AutoCompleting()) << "Cleared for the next.";
    EXPECT_FALSE(game.Victim().AreLimbsHeld());
}

TEST(BlackHole, WaitsForTheFingerBelowItsThreshold) {
    TestStation game({.path = "templates/stations/black_hole"});
    auto& hole = game.GetStation<BlackHole>();
    ASSERT_TRUE(game.Bring());
    game.Press();
    ASSERT_TRUE(game.RunUntil([&] { return hole.pusherModule.CurrentInpulsion() > 0.2f; }, 5));
    game.finger.Up();
    const float pushed = hole.pusherModule.CurrentInpulsion();
    game.RunSeconds(1);
    // Compared exactly, because a push that has stopped must neither grow nor sink back during the
    // second without a touch.
    EXPECT_EQ(hole.pusherModule.CurrentInpulsion(), pushed);
    EXPECT_FALSE(game.Victim().IsDead());
}

}  // namespace
}  // namespace Varkel::Kolvark
