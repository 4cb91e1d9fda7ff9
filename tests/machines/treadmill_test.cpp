/*
 * Taps the treadmill through its four speed steps and compares the screen colour, the number of
 * fires and the running pace after each. Taps count only when the cooldown after the figure's
 * arrival is over, and the figure dies a short while after the fourth tap rather than on it.
 */
#include "machines/treadmill.h"

#include "characters/character/holdable_character.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class TreadmillTest : public testing::Test {
protected:
    Color ScreenColor() const {
        return machine.treadmillScreen->GetComponent<SkinnedMeshRenderer>()->GetMaterial().color;
    }
    float RunningSpeed() const { return game.Victim().GetAnimator().speed; }

    TestStation game{{.path = "templates/stations/treadmill"}};
    Treadmill& machine = game.GetStation<Treadmill>();
};

TEST_F(TreadmillTest, TapsInTheCooldownAreLost) {
    ASSERT_TRUE(game.Bring());
    game.TapOnce();
    EXPECT_EQ(machine.speedingModule.TapCount(), 0);
    game.RunSeconds(machine.speedingModule.speedUpCooldown);
    game.TapOnce();
    EXPECT_EQ(machine.speedingModule.TapCount(), 1);
}

TEST_F(TreadmillTest, EachTapSpeedsUpRecoloursAndSpreadsTheFireUntilTheFourthBurnsTheFigureAway) {
    // What is expected right after one tap; the rows of the table follow the order of the taps.
    struct Step {
        Color screen;
        size_t fires;
        float running;
    };
    const Step steps[] = {{{0.5f, 1, 0, 1}, 0, 1.5f},
                          {{1, 0.9215686f, 0.01568628f, 1}, 2, 1},  // The dash starts at its own pace.
                          {{1, 0.5f, 0, 1}, 5, 1.5f},
                          {{1, 0, 0, 1}, 6, 2}};
    ASSERT_TRUE(game.Bring());
    // The cooldown is waited out once, with 0.1 s to spare; the taps in the loop then follow each
    // other with no added wait.
    game.RunSeconds(machine.speedingModule.speedUpCooldown + 0.1f);
    for (const Step& step : steps) {
        // The trace shows the count before the tap, so a failure in the first row is marked 0.
        SCOPED_TRACE(machine.speedingModule.TapCount());
        game.TapOnce();
        EXPECT_EQ(ScreenColor(), step.screen);
        EXPECT_EQ(machine.Fires().size(), step.fires);
        EXPECT_FLOAT_EQ(RunningSpeed(), step.running);
    }
    EXPECT_FLOAT_EQ(machine.SpeedRate(), 2);
    EXPECT_GE(machine.cutPoint->Position().y, 5);
    EXPECT_FALSE(game.Victim().IsDead());
    ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, 1.3f));
    EXPECT_TRUE(machine.Fires().empty());
    EXPECT_TRUE(machine.IsSpent());
}

}  // namespace
}  // namespace Varkel::Kolvark
