/*
 * Plays one golf station from the first tap until the hand returns. Taps up to the station's total
 * bury the figure, the next one shoots, and a later one changes nothing. The station then finishes
 * with the victim dead, and its end sequence gives the view and the hand back.
 */
#include "fatalities/stations/golf.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

using State = Golf::Golf::GolfFatalityState;

TEST(Golf, BuriesWithFiveHitsShootsWithTheSixthAndShowsTheHandAgain) {
    TestStation game({.path = "templates/stations/golf"});
    auto& golf = game.GetStation<Golf::Golf>();
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.RunUntil([&] { return golf.State() == State::BuryWithHit; }, 5));
    EXPECT_FALSE(game.Hand().hideHandModule.Visible());
    // With a total of 5, taps 1 to 5 each raise the count by one, the sixth shoots and the seventh
    // is ignored.
    for (int hit = 1; hit <= golf.totalHitCount; ++hit) {
        game.TapOnce();
        EXPECT_EQ(golf.HitCount(), hit);
    }
    EXPECT_EQ(golf.State(), State::WaitingForShot);
    game.TapOnce();
    EXPECT_EQ(golf.State(), State::ShotToGoal);
    game.TapOnce();
    EXPECT_EQ(golf.HitCount(), golf.totalHitCount) << "Taps after the shot change nothing.";

    ASSERT_TRUE(game.RunUntil([&] { return golf.State() == State::Finished; }, 5));
    EXPECT_TRUE(game.Victim().IsDead());
    // The limit follows the station's own end sequence, with 1 s to spare.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, golf.fatalityEndSequence.time + 1));
    game.RunSteps(2);
    EXPECT_TRUE(game.Hand().hideHandModule.Visible()) << "Not left invisible for the rest of the level.";
    EXPECT_TRUE(golf.IsSpent());
}

}  // namespace
}  // namespace Varkel::Kolvark
