#include "fatalities/stations/spin_wheel.h"

#include "characters/character/holdable_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(SpinWheel, FlingsTheCharacterOnceAfterTheFullSpeedTime) {
    TestStation game({.path = "templates/stations/spin_wheel"});
    auto& wheel = game.GetStation<SpinWheel>();
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.Play(
        TestStation::Input::Taps, [&] { return wheel.IsThrowing(); }, 20));
    EXPECT_GE(wheel.wheelModule.TimeAtFullSpeed(), wheel.wheelModule.wheelKillEnemyRotateTime);
    ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, 10));
    EXPECT_EQ(wheel.Throws(), 1) << "The wheel's step runs on after the fling, and must not fling again.";
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 5));
    EXPECT_EQ(wheel.Throws(), 1);
    EXPECT_TRUE(wheel.IsSpent());
}

}  // namespace
}  // namespace Varkel::Kolvark
