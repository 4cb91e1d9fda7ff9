#include "kits/platformer/character_2d.h"
#include "kits/platformer/movement/climb_from_corner.h"
#include "kits/platformer/movement/side_2d_move.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

constexpr int kIdle = 0, kWalk = 1, kJump = 2, kClimb = 4;

/// The sample platformer level: a floor with its top at 0, a ledge 2.8 high from x 7 to 11, a one-way shelf, the hero
/// at the origin facing right and a foe at x 18 facing left.
struct PlatformerLevel : testing::Test {
    TestLevel level{"samples/kits/platformer_level"};
    Character2D& hero = level.Get<Character2D>("hero");
    Character2D& foe = level.Get<Character2D>("foe");

    int Playing(const Character2D& character) const {
        const AnimationState* state = character.Animation().GetCurrent();
        return state ? state->AnimationId() : -1;
    }

    void Settle() { level.RunSteps(25); }
};

TEST_F(PlatformerLevel, TheHeroWalksTurnsAndStops) {
    Settle();
    ASSERT_TRUE(hero.OnGroundStanding());
    EXPECT_EQ(Playing(hero), kIdle);

    hero.Input().MoveInput = {1, 0};
    level.RunSteps(30);
    EXPECT_NEAR(hero.CurrentVelocity().x, 6, 0.1);
    EXPECT_EQ(Playing(hero), kWalk);
    EXPECT_GT(hero.Direction(), 0);

    hero.Input().MoveInput = {-1, 0};
    level.RunSteps(30);
    EXPECT_NEAR(hero.CurrentVelocity().x, -6, 0.1);
    EXPECT_LT(hero.Direction(), 0);

    hero.Input().MoveInput = {0, 0};
    level.RunSteps(15);
    EXPECT_NEAR(hero.CurrentVelocity().x, 0, 0.05);
    EXPECT_EQ(Playing(hero), kIdle);
    EXPECT_TRUE(hero.OnGround());
}

TEST_F(PlatformerLevel, AHeldJumpRisesHigherAndOneJumpIsLeftForTheAir) {
    Settle();
    const auto peak = [&](int holdSteps) {
        const float start = hero.Position().y;
        hero.Input().UpdateJump(true);
        float top = start;
        for (int step = 0; step < 80; ++step) {
            if (step == holdSteps) hero.Input().UpdateJump(false);
            level.RunSteps(1);
            top = std::max(top, hero.Position().y);
            if (step > 5 && hero.OnGround()) break;
        }
        return top - start;
    };
    const float tap = peak(2);
    Settle();
    const float held = peak(30);
    EXPECT_GT(held, tap + 0.3f);
    Settle();

    hero.Input().UpdateJump(true);
    level.RunSteps(3);
    EXPECT_EQ(Playing(hero), kJump);
    hero.Input().UpdateJump(false);
    level.RunSteps(10);
    hero.Input().UpdateJump(true);
    level.RunSteps(1);
    EXPECT_EQ(hero.CurrentAirJumpCount(), 1);
    EXPECT_GT(hero.CurrentVelocity().y, 5);
    hero.Input().UpdateJump(false);
    level.RunSteps(10);
    hero.Input().UpdateJump(true);
    level.RunSteps(1);
    EXPECT_EQ(hero.CurrentAirJumpCount(), 1);
}

TEST_F(PlatformerLevel, TheHeroClimbsOntoTheLedgeItJumpsAt) {
    Settle();
    hero.Input().MoveInput = {1, 0};
    auto& climb = *hero.GetComponent<ClimbFromCorner>();
    bool climbed = false;
    bool sawClimb = false;
    for (int step = 0; step < 200 && !climbed; ++step) {
        // Jump when close to the wall, so that the fall meets its side.
        if (hero.Position().x > 4.6f && hero.OnGround() && !sawClimb) {
            hero.Input().UpdateJump(true);
            level.RunSteps(3);
            hero.Input().UpdateJump(false);
        }
        level.RunSteps(1);
        sawClimb = sawClimb || climb.CurrentMode() == ClimbFromCorner::Mode::Climbing;
        if (climb.CurrentMode() == ClimbFromCorner::Mode::Climbing) {
            EXPECT_EQ(Playing(hero), kClimb);
        }
        climbed = sawClimb && hero.OnGround() && hero.Position().y > 2.7f;
    }
    EXPECT_TRUE(sawClimb);
    EXPECT_TRUE(climbed) << testing::PrintToString(hero.Position());
}

}  // namespace
}  // namespace Varkel
