/*
 * Checks the small records that combat is built on: health, poise, buttons, animation mappings and
 * projectile aiming. Health, input and aiming are driven by direct calls alone; poise needs a
 * TestEngine for its clock and the mappings need one to be spawned. Within a test the calls build
 * on each other, so their order matters.
 */
#include "kits/health/health.h"
#include "kits/health/poise.h"
#include "kits/input/character_input.h"
#include "kits/input/character_mappings.h"
#include "kits/projectiles/projectile_shoot_data.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using AimMode = ProjectileShootData::AimMode;

TEST(Health, EveryWriteKeepsItWithinItsMaximum) {
    Health health(10);
    health.SetCurrent(15);
    EXPECT_TRUE(health.Full());
    health.SetMax(4);
    EXPECT_EQ(health.Current(), 4);
    health.SetPercentage(0.5f);
    EXPECT_EQ(health.Current(), 2);
    health.SetCurrent(-3);
    EXPECT_FALSE(health.Alive());
}

TEST(Poise, RefillsWithTimeAndIsFullAgainOnceBroken) {
    TestEngine engine;
    Poise poise;
    poise.SetMax(10);
    // The refill is 2 a second: 10 less 4 leaves 6, which is 8 a second later.
    poise.Reset(2);
    EXPECT_FALSE(poise.DecreasePoise(4));
    engine.RunSeconds(1);
    EXPECT_NEAR(poise.GetCurrent(), 8, 0.05);
    // 8.1 is just over the 8 that is left. Had the break left poise at zero, one second would
    // bring it only to 2, so the 10 below shows a full refill.
    EXPECT_TRUE(poise.DecreasePoise(8.1f));
    engine.RunSeconds(1);
    EXPECT_EQ(poise.GetCurrent(), 10);
}

TEST(CharacterInput, EdgesLastOneStepAndResetLeavesNone) {
    CharacterInput input;
    input.UpdateAction(5, true);
    input.UpdateActions(false, true);
    input.UpdateAction(CharacterInput::kJumpActionId, true);
    EXPECT_TRUE(input.Actions()[1].Down() && input.Actions()[5].Down() && input.Jump.Down());
    EXPECT_FALSE(input.Actions()[40]);
    // Consumed closes the step: a held button stays down but loses its Down edge, as Jump shows
    // below.
    input.Consumed();
    input.UpdateAction(5, false);
    EXPECT_TRUE(input.Actions()[5].Up() && input.Jump && !input.Jump.Down());

    EXPECT_TRUE(input.HasTargetPosition());
    // Jump and action 1 are still held here. Reset clears them without an Up edge, so it is not
    // mistaken for a release.
    input.Reset();
    EXPECT_FALSE(input.Jump.Up() || input.Actions()[1].Up() || input.HasTargetPosition());
}

TEST(CharacterMappings, RetimesTheNamedAnimation) {
    TestEngine engine;
    auto& mappings = engine.Spawn<CharacterMappings>(R"({ "components": { "CharacterMappings": {
        "scheme": "samples/kits/mapping_scheme",
        "animations": [{ "hash": "decoy", "track": 2, "spliter": { "animation": 7, "divisions": [{}, { "duration": 3 }] } }] } } })");
    int track = 0;
    // The 0.5 from the request fills the first division, which has no duration, and the second
    // keeps its own 3.
    EXPECT_EQ(mappings.GetAnimation({"decoy", {0.5f}}, track)->TotalTime(), 3.5f);
    EXPECT_EQ(track, 2);
    EXPECT_EQ(mappings.GetAnimation(mappings.scheme->animations[1].Hash(), track), 7);
    EXPECT_EQ(mappings.GetAnimation({"attack", {1}}, track), nullptr);
    EXPECT_EQ(track, -1);
}

TEST(ProjectileShootData, EachModeFindsItsShotOrRefuses) {
    const auto at = [](float speed, float degrees) {
        return ProjectileShootData::ToVelocity(speed, degrees * kDeg2Rad);
    };
    // Worked with gravity 10. Speed 10 at 75 or 15 degrees lands 100 * sin(150) / 10 = 5 away. A
    // target 50 away is out of reach, and clamping falls back to 80 * 0.1 = 8 degrees.
    // RelativeHeight climbs 5 with an upward speed of 10, flies for 2 seconds and so needs 5
    // sideways. That is 63 degrees, which passes with 60 but not with 70.
    const struct {
        ProjectileShootData data;
        Vector3 target;
        bool clamp;
        std::optional<Vector3> velocity;
    } cases[] = {
        {{10, 80, 0.1f, AimMode::ReduceAngleChooseSlower}, {5, 0, 0}, false, at(10, 75)},
        {{10, 80, 0.1f, AimMode::ReduceAngleChooseFaster}, {5, 0, 0}, false, at(10, 15)},
        {{10, 45, 0.1f, AimMode::ReduceAngleChooseSlower}, {5, 0, 0}, false, at(10, 15)},
        {{10, 80, 0.1f, AimMode::ReduceAngleChooseSlower}, {50, 0, 0}, false, {}},
        {{10, 80, 0.1f, AimMode::ReduceAngleChooseSlower}, {50, 0, 0}, true, at(10, 8)},
        {{12, 45, 0.5f, AimMode::ReduceSpeed}, {10, 0, 0}, false, at(10, 45)},
        {{8, 45, 0.5f, AimMode::ReduceSpeed}, {10, 0, 0}, false, {}},
        {{8, 45, 0.5f, AimMode::ReduceSpeed}, {10, 0, 0}, true, at(8, 45)},
        {{8, 45, 0.5f, AimMode::ReduceSpeed}, {1, 5, 0}, true, {}},
        {{8, 30, 0, AimMode::FixedValues}, {-1, 0, 0}, true, {}},
        {{12, 60, 5, AimMode::RelativeHeight}, {10, 0, 0}, false, Vector3(5, 10, 0)},
        {{12, 70, 5, AimMode::RelativeHeight}, {10, 0, 0}, false, {}},
        {{10, 70, 5, AimMode::RelativeHeight}, {10, 0, 0}, true, at(10, 70)},
    };
    for (const auto& shot : cases) {
        SCOPED_TRACE(&shot - cases);
        // The table is written for shots to the right; mirroring target and result fires each one
        // to the left.
        const Vector3 mirror{-1, 1, 1};
        Vector3 velocity;
        ASSERT_EQ(
            shot.data.TryCalculatingVelocity(velocity, -10, shot.target * mirror, /*facingLeft=*/true, shot.clamp),
            shot.velocity.has_value());
        EXPECT_TRUE(!shot.velocity || Distance(velocity, *shot.velocity * mirror) < 1e-3f)
            << testing::PrintToString(velocity);
    }
}

}  // namespace
}  // namespace Varkel
