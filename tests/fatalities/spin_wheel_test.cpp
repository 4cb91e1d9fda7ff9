/*
 * Plays the wheel by taps until it throws, then steps the game on to see what follows. One test
 * counts throws up to the point where the helper goes inactive; the other waits for the camera to
 * reach its close-up and checks where the body parts fall on screen.
 */
#include "fatalities/stations/spin_wheel.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/camera.h"
#include "support/test_screen.h"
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
    // Waiting for the helper to go inactive extends the second count over the end sequence, not
    // just up to the death.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 5));
    EXPECT_EQ(wheel.Throws(), 1);
    EXPECT_TRUE(wheel.IsSpent());
}

// Flung off and sick in front of the wheel, the figure stands whole in the close-up of the end on the narrowest phone,
// far enough off that its head does not fill the foreground.
TEST(SpinWheel, ItsCloseUpHoldsTheWholeFigureFlungOffOnANarrowScreen) {
    TestStation game({.path = "templates/stations/spin_wheel"});
    // 84 by 196 gives a width of about 0.43 of the height.
    TestScreen screen({84, 196});
    auto& wheel = game.GetStation<SpinWheel>();
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.Play(
        TestStation::Input::Taps, [&] { return wheel.IsThrowing(); }, 20));
    const Transform& closeUp = *wheel.GetTransform().Find("CloseUp");
    const Transform& eye = Camera::Main()->GetTransform();
    // The framing is judged once the eye is within half a unit of the marker, not while it is
    // still travelling.
    ASSERT_TRUE(game.RunUntil([&] { return Distance(eye.Position(), closeUp.Position()) < 0.5f; }, 5));
    game.RunSeconds(0.3f);
    const CharacterBodyReferences& body = game.Victim().bodyReferences;
    for (const Rigidbody* part : {&body.Head(), &body.LeftLeg(), &body.RightLeg()}) {
        EXPECT_TRUE(OnScreen(part->Position(), 0.05f)) << part->GetSceneObject().Name();
    }
    EXPECT_GT(Distance(body.Head().Position(), eye.Position()), 7);
}

}  // namespace
}  // namespace Varkel::Kolvark
