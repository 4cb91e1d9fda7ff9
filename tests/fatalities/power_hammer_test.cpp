/*
 * Works a press that flattens its victim tap by tap and leaves an accordion figure in its place. A
 * tap counts only with a victim present and the press head up. The ending runs in a fixed order:
 * the accordion appears, the hand comes back and the helper switches off, and then the victim is
 * dead.
 */
#include "fatalities/stations/power_hammer.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class PowerHammerTest : public testing::Test {
protected:
    TestStation game{{.path = "templates/stations/power_hammer"}};
    PowerHammer& press = game.GetStation<PowerHammer>();
};

TEST_F(PowerHammerTest, IgnoresTapsWhileThePressIsDownAndLeavesABellowsAtTheEnd) {
    ASSERT_TRUE(game.Bring());
    game.RunSeconds(0.5f);
    EXPECT_TRUE(game.Victim().AreLimbsHeld()) << "head and hip are pulled to marks of their own";
    game.TapOnce();
    EXPECT_EQ(press.TapsSoFar(), 1);
    // The second tap proves something only while the head is still down, so that is made sure of
    // first.
    ASSERT_TRUE(press.IsHeadRecovering());
    game.TapOnce();  // Still down.
    EXPECT_EQ(press.TapsSoFar(), 1);
    ASSERT_TRUE(game.PlayToEnd());
    // Each target of the head takes one counted tap.
    EXPECT_EQ(press.TapsSoFar(), static_cast<float>(press.hydrolicHeadTargets.size()));
    ASSERT_TRUE(press.accordionCharacter);
    EXPECT_TRUE(press.IsSpent());
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_FALSE(game.Victim().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(game.Victim().AreLimbsHeld());
}

TEST_F(PowerHammerTest, CountsNoTapBeforeAFigureIsBrought) {
    game.TapOnce();
    game.TapOnce();
    EXPECT_EQ(press.TapsSoFar(), 0);
}

TEST_F(PowerHammerTest, KillsOnlyWhenTheHandComesBack) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.Play(TestStation::Input::Taps, [&] { return static_cast<bool>(press.accordionCharacter); }));
    EXPECT_FALSE(game.Victim().IsDead());
    EXPECT_TRUE(game.Helper().IsActive());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 5));
    // The death is looked for one frame after the helper has switched off.
    game.RunFrame();
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_FALSE(press.HasCharacter());
}

}  // namespace
}  // namespace Varkel::Kolvark
