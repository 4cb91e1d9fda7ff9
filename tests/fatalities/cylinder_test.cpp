/*
 * Checks how the roller station counts taps and when it hurts its victim. A tap counts only once
 * the roller has started, when attackTime has passed since the last one and attacks are left. The
 * victim is flattened at the first touch but dies only when the last attack is over.
 */
#include "fatalities/stations/cylinder_mini_game.h"

#include "characters/character/holdable_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class CylinderTest : public testing::Test {
protected:
    /// Brought, set down, and with the roller come in.
    void BringAndSetDown() {
        ASSERT_TRUE(game.Bring());
        // Covers setting the figure down and the wait before the roller moves, with 0.2 s to
        // spare. The roller exists only after that, and is asserted because a test reads through
        // it.
        game.RunSeconds(station.holdModule.holdTime + station.cylinderModule.cylinderMoveDelay + 0.2f);
        ASSERT_TRUE(station.cylinderModule.cylinder);
    }

    TestStation game{{.path = "templates/stations/cylinder"}};
    CylinderMiniGame& station = game.GetStation<CylinderMiniGame>();
};

TEST_F(CylinderTest, TakesTheFirstTapAtOnceAndDropsTapsTooCloseOrTooMany) {
    BringAndSetDown();
    const CylinderMiniGame::CylinderModule& roller = station.cylinderModule;
    game.TapOnce();
    EXPECT_EQ(roller.CurrentAttackCount(), 1);
    // This is the clip that the next attack will use: 1 after the first tap and 0 after the
    // second, so there are two clips.
    EXPECT_EQ(roller.AttackIndex(), 1);
    game.TapOnce();  // Well within a second of the first.
    EXPECT_EQ(roller.CurrentAttackCount(), 1);
    game.RunSeconds(roller.attackTime);
    game.TapOnce();
    EXPECT_EQ(roller.CurrentAttackCount(), 2);
    EXPECT_EQ(roller.AttackIndex(), 0);  // Round to the first clip again.
    // Halfway through the second attack the victim must still live, though no taps are left.
    game.RunSeconds(roller.attackTime * 0.5f);
    EXPECT_FALSE(game.Victim().IsDead());
    game.RunSeconds(roller.attackTime);
    game.TapOnce();
    EXPECT_EQ(roller.CurrentAttackCount(), 2);
    EXPECT_TRUE(station.IsSpent());
}

TEST_F(CylinderTest, CountsNoTapWhileTheFigureIsBeingSetDown) {
    ASSERT_TRUE(game.Bring());
    ASSERT_FALSE(station.cylinderModule.HasStarted());
    game.TapOnce();
    EXPECT_EQ(station.cylinderModule.CurrentAttackCount(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return station.cylinderModule.HasStarted(); }, 3));
    game.TapOnce();
    // One and not two: the early tap was dropped, not saved until the roller started.
    EXPECT_EQ(station.cylinderModule.CurrentAttackCount(), 1);
}

TEST_F(CylinderTest, FlattensTheFigureAtTheFirstTouchButKillsItOnlyAtTheEnd) {
    BringAndSetDown();
    EXPECT_EQ(game.Victim().CurrentMode(), HoldableCharacter::Mode::Busy);
    game.TapOnce();
    ASSERT_TRUE(game.RunUntil([&] { return station.cylinderModule.cylinder->IsCollided(); }, 3));
    game.RunSeconds(station.cylinderModule.crushDelay + 0.1f);
    // A kinematic hip no longer follows physics, which shows that the figure is flattened while it
    // is still alive.
    EXPECT_TRUE(game.Victim().bodyReferences.Hip().IsKinematic());
    EXPECT_FALSE(game.Victim().IsDead());
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_FALSE(game.Helper().IsActive());
}

}  // namespace
}  // namespace Varkel::Kolvark
