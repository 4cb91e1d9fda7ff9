#include "fatalities/stations/cavern.h"
#include "fatalities/stations/demon.h"
#include "fatalities/stations/fire_place.h"
#include "fatalities/stations/stretcher.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

#include "characters/character/holdable_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(Demon, TearsALimbATapNeverPicksTheHipAndTakesTheTorsoWhenAllAreOff) {
    TestStation game({.path = "templates/stations/demon"});
    auto& demon = game.GetStation<Demon>();
    ASSERT_TRUE(game.Bring());
    const auto parts = [&] { return demon.strechingModule.BodyTargetPairs().Count(); };
    ASSERT_EQ(parts(), 5) << "The hip and four limbs.";
    for (int limbs = 4; limbs > 0; --limbs) {
        const int before = parts();
        game.TapOnce();
        EXPECT_GE(demon.SelectedIndex(), 1);
        ASSERT_TRUE(
            game.RunUntil([&] { return parts() < before || demon.GetState() != BeastTearing::State::Resist; }, 2));
        game.RunSeconds(0.3f);
    }
    EXPECT_EQ(demon.GetState(), BeastTearing::State::TakenByBeast);
    EXPECT_FALSE(game.Victim().IsDead());
    ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, 3));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, demon.fatalityEndSequence.time + 1));
    EXPECT_TRUE(demon.IsSpent());
    EXPECT_LE(demon.harrow->GetComponent<Demon::Harrow>()->Vibrations(), 4);
}

TEST(FirePlace, GivesTheHandBackAtItsOwnSize) {
    TestStation game({.path = "templates/stations/fireplace"});
    const Vector3 scale = game.Hand().GetTransform().LocalScale();
    ASSERT_TRUE(game.Bring());
    EXPECT_LT(game.Hand().GetTransform().LocalScale().x, scale.x) << "Smaller while it tears.";
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_LT(Distance(game.Hand().GetTransform().LocalScale(), scale), 1e-4f);
}

TEST(Cavern, TakesTheNextCharacterToo) {
    TestStation game({.path = "templates/stations/cavern"});
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(game.Victim().IsDead());

    auto& next = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + kLeft * 6.5f);
    game.Grab(next);
    ASSERT_TRUE(game.RunUntil([&] { return game.Helper().IsActive(); }, 2));
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(next.IsDead());
}

/// The hand is put aside as the ogre takes the figure; the close-up that follows shows the ogre, not the hand in front
/// of the camera.
TEST(Cavern, PutsTheHandOutOfTheCloseUpOfItsEnd) {
    TestStation game({.path = "templates/stations/cavern"});
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.Play(TestStation::Input::Taps, [&] { return game.Victim().IsDead(); }));
    int framesShowingTheHand = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (!game.Helper().IsActive()) return true;
            const Vector3 seen = Camera::Main()->WorldToViewportPoint(game.Hand().Body().Position());
            if (seen.z > 0 && seen.x > -0.2f && seen.x < 1.2f && seen.y > -0.2f && seen.y < 1.2f)
                ++framesShowingTheHand;
            return false;
        },
        5));
    EXPECT_EQ(framesShowingTheHand, 0);
}

/// A figure let go gets up facing the way it was carried, which may be either side of the rack, or any way its body
/// turns: the close-up of the end goes round to the side that the figure faces, and sees its face.
TEST(Stretcher, ItsCloseUpSeesTheFaceOfAFigureFacingEitherWay) {
    for (const float yaw : {180.f, 0.f}) {
        SCOPED_TRACE(yaw);
        TestStation game({.path = "templates/stations/stretcher"});
        TestScreen screen({84, 196});
        auto& figure = game.Spawn<HoldableCharacter>("templates/characters/enemy", {4, 0, 8}, Euler({0, yaw, 0}));
        game.Grab(figure);
        ASSERT_TRUE(game.Play(
            TestStation::Input::Hold, [&] { return game.Helper().IsActive(); }, 6));
        auto& stretcher = game.GetStation<Stretcher>();
        ASSERT_TRUE(game.Play(
            TestStation::Input::Taps, [&] { return !stretcher.Started(); }, 15));
        // Let go, the figure gets up, and the close-up comes round to it.
        game.RunSeconds(1.4f);
        ASSERT_TRUE(game.Helper().IsActive());
        const Transform& eye = Camera::Main()->GetTransform();
        const Transform& head = figure.bodyReferences.Head().GetTransform();
        EXPECT_TRUE(OnScreen(head.Position(), 0.05f));
        const float towardTheEye = Dot(head.Forward(), Normalize(eye.Position() - head.Position()));
        EXPECT_GT(towardTheEye, 0.3f) << "The face, not the back of the head.";
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
