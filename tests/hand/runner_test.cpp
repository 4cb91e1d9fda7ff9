/*
 * Puts the hand on a running road and checks the place and speed of its body there, unarmed, with
 * a weapon and with a power-up. The first test starts from TestKolvark, so it taps to play and
 * steers by itself; the other two let HandGame choose the weapon.
 */
#include "hand/hand_game.h"
#include "hand/weapons/carried_weapon_manager.h"
#include "hand/weapons/power_ups/hit_power_up.h"
#include "platform/render/camera.h"

namespace Varkel::Kolvark {
namespace {

constexpr const char* kRun = "samples/hand/run";

TEST(RunnerMode, PutsTheHandOverTheRoadAndRunsItToTheEnd) {
    TestKolvark game(kRun);
    game.RunSeconds(1);
    const Rigidbody& body = game.Hand().Body();
    EXPECT_THAT(body.Position(), IsNear({0, 4, 6}, 0.3f));
    EXPECT_FALSE(game.Hand().weaponManagers.carriedWeaponManager->Enabled());
    EXPECT_TRUE(game.Hand().weaponManagers.runnerWeaponManager->Enabled());

    game.TapToPlay();
    game.Press();
    game.finger.MoveTo({5, 480});
    game.RunSeconds(1);
    EXPECT_NEAR(body.Position().x, -4, 0.01);
    EXPECT_NEAR(body.Velocity().z, 13, 0.2);

    game.RunSeconds(8);
    // By now the road has turned: the body faces kRight, so its height and its place on screen are
    // checked instead of x.
    EXPECT_THAT(body.GetPose().Forward(), IsNear(kRight, 0.05f));
    EXPECT_NEAR(body.Position().y, 4, 0.01);
    const Vector3 onScreen = Camera::Main()->WorldToViewportPoint(body.Position());
    EXPECT_THAT(Vector2(onScreen), IsNear2({0.5f, 0.4f}, 0.3f));
}

TEST(RunnerMode, CarriesAWeaponAlongTheRoad) {
    HandGame game("{}", kRun);
    HoldableCharacter& enemy = game.Spawn<HoldableCharacter>("templates/characters/enemy", {0, 0, 40});
    game.Choose(HandGame::kGloves);
    // At 13 units a second four seconds cover 52, enough to reach an enemy at z = 40.
    EXPECT_TRUE(game.RunUntil([&] { return enemy.IsDead(); }, 4));
    EXPECT_NEAR(game.Hand().Body().Velocity().z, 13, 0.2);
}

TEST(RunnerMode, WaitsForAPowerUpAndThenRunsOn) {
    HandGame game("{}", kRun);
    game.Spawn("templates/characters/enemy", {0, 0, 30});
    game.Catch();
    game.Choose(HandGame::kMallet);
    const float start = game.Hand().Body().Position().z;
    game.RunSeconds(1.5f);
    // At full speed 1.5 seconds would bring about 19 units, so a tolerance of 1 proves a halt.
    EXPECT_NEAR(game.Hand().Body().Position().z, start, 1);

    Ref(game.Find<HitPowerUp>())->Character()->Die();
    game.RunSeconds(2);
    EXPECT_GT(game.Hand().Body().Position().z, start + 5);
    EXPECT_NEAR(game.Hand().Body().Position().y, 4, 0.01);
}

}  // namespace
}  // namespace Varkel::Kolvark
