/*
 * Checks two edges of the hypnosis station: the properties that it refuses to give or take, and a
 * spell that stays out of reach because the spiral cannot turn fast enough.
 */
#include "fatalities/stations/hypnosis.h"

#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(Hypnosis, HasAFixedNameAndNoIconsOrPriorityOfItsOwn) {
    TestStation game({.path = "templates/stations/hypnosis"});
    auto& spiral = game.GetStation<Hypnosis>();
    // The new name is ignored without an error, while the icon and priority calls below throw.
    spiral.SetName("Other");
    EXPECT_EQ(spiral.Name(), "Hypnosis");
    EXPECT_THROW(spiral.Icon(), NotSupportedError);
    EXPECT_THROW(spiral.SetRoundedIcon(nullptr), NotSupportedError);
    EXPECT_THROW(spiral.Priority(), NotSupportedError);
}

TEST(Hypnosis, NeverCastsItsSpellWhenItCannotSpinFastEnough) {
    TestStation game(
        {.path = "templates/stations/hypnosis",
         .keys = R"("components": { "Hypnosis": { "spiralRotationMax": 20, "spiralSpeedForHypnosis": 24 } })"});
    auto& spiral = game.GetStation<Hypnosis>();
    ASSERT_TRUE(game.Bring());
    EXPECT_FALSE(game.Play(
        TestStation::Input::Taps, [&] { return spiral.Hypnotised(); }, 6));
    // The speed stops at the cap of 20, below the 24 that the spell needs, so it fails for want of
    // speed and not of taps.
    EXPECT_EQ(spiral.SpiralRotationSpeed(), 20);
    EXPECT_FALSE(game.Victim().IsDead());
}

}  // namespace
}  // namespace Varkel::Kolvark
