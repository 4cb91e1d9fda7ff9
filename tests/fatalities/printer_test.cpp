/*
 * Taps a printer's lid down on a victim until the last tap, which kills an ordinary victim but
 * only stuns one with more health. Taps are sent once hitting has started, so the tests wait for
 * that first.
 */
#include "fatalities/stations/printer.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

using Printer::Printer;

class PrinterTest : public testing::Test {
protected:
    void BringToTheGlass() {
        ASSERT_TRUE(game.Bring());
        ASSERT_TRUE(game.RunUntil([&] { return printer.HittingStarted(); }, 5));
    }

    TestStation game{{.path = "templates/stations/printer"}};
    Printer& printer = game.GetStation<Printer>();
};

TEST_F(PrinterTest, PrintsACopyAtEachTapAndKillsAtTheLast) {
    BringToTheGlass();
    // Stops one short of the deadly tap: with a limit of 5 it taps 4 times. The fifth sets the
    // counter back to 0.
    for (int tap = 1; tap < printer.tapCountToDieCharacter; ++tap) {
        game.TapOnce();
        EXPECT_EQ(printer.TapCounter(), tap);
    }
    EXPECT_FALSE(game.Victim().IsDead());
    game.TapOnce();
    EXPECT_EQ(printer.TapCounter(), 0);
    game.RunSeconds(0.1f);
    EXPECT_TRUE(game.Victim().IsDead());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 5));
    EXPECT_TRUE(printer.IsSpent());
}

TEST_F(PrinterTest, LetsAToughVictimGoStunned) {
    // With 2 health the victim outlives the last tap and is let go.
    game.Victim().SetMaxHealth(2);
    BringToTheGlass();
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_FALSE(game.Victim().IsDead());
    EXPECT_EQ(game.Victim().CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(game.Victim().ragdoll->Stunned());
}

}  // namespace
}  // namespace Varkel::Kolvark
