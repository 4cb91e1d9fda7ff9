/*
 * Plays three knife-throwing stations by tapping: a wheel that kills by a knife or by its last
 * spin, an endless one that ends at the head, and one that goes through melons first. A templated
 * fixture supplies the shared steps: bring the victim, let it be strapped in, throw, and wait for
 * the strike. It reads them off the knife module, whose current knife is set from the throw to the
 * strike while the waiting knives drop by one. Most aiming is done by moving the throw target
 * between throws.
 */
#include "fatalities/stations/knives/knife_throw.h"

#include "fatalities/props/knife.h"
#include "fatalities/stations/knives/knife_throw_endless.h"
#include "fatalities/stations/knives/knife_throw_watermelon.h"
#include "fatalities/stations/knives/watermelon.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/camera.h"
#include "support/test_screen.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

/// Each station is played with its wheel standing still, so that the tests choose what a knife strikes.
template <class T>
class KnifeThrowTest : public testing::Test {
protected:
    explicit KnifeThrowTest(const char* path) : game({.path = path}), station(game.GetStation<T>()) {}

    /// Brings the victim and gives the station time to strap it in.
    void BringAndSettle() {
        // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_TRUE(game.Bring());
        game.RunSeconds(1);
    }
    /// Taps until a knife is thrown, and says whether it is.
    bool Throw() {
        // Counted before the tap, because a current knife alone proves nothing: in mid-throw one
        // is set already. With 5 waiting, a real throw leaves 4, while a dropped tap leaves 5 and
        // gives false.
        const size_t waiting = station.knifeModule._throwingKnifes.size();
        game.TapOnce();
        game.RunSteps(1);
        // The 1 is added to the new count rather than taken from the old one, which is unsigned
        // and would wrap around at 0.
        return station.knifeModule.currentKnife && station.knifeModule._throwingKnifes.size() + 1 == waiting;
    }
    void RunUntilTheKnifeStrikes() {
        // The current knife is also null before a throw, so this must follow a Throw that
        // succeeded, or it returns at once.
        ASSERT_TRUE(game.RunUntil([&] { return !station.knifeModule.currentKnife; }, 3));
    }
    /// Brings the victim and throws each knife in turn, waiting for each to strike.
    void ThrowEveryKnife() {
        BringAndSettle();
        for (int knife = 0; knife < station.knifeModule.throwingKnifeCount; ++knife) {
            ASSERT_TRUE(Throw());
            RunUntilTheKnifeStrikes();
            // A tap in mid-throw is dropped, so the next one waits a little beyond the strike.
            game.RunSeconds(0.6f);
        }
    }

    TestStation game;
    // Refers into the game above, which therefore has to be declared, and so initialised, first.
    T& station;
};

class WheelTest : public KnifeThrowTest<KnifeThrow> {
protected:
    WheelTest() : KnifeThrowTest("templates/stations/knife_throw") {
        station.wheelModule.wheelRotateSpeed = 0;
        // High on the far side of the still wheel, where no knife passes the figure on its way.
        station.knifeModule.throwTarget->SetPosition(station.GetTransform().TransformPoint({-2.2f, 7.2f, -0.25f}));
    }
};

TEST_F(WheelTest, ThrowsNothingForAPressHeldSinceTheFlightHereNorForATapWhileAKnifeFlies) {
    game.Grab(game.Victim());
    // The finger goes down before the station takes over and stays down, so the station gets no
    // fresh press from it.
    game.Press();
    ASSERT_TRUE(game.RunUntil([&] { return game.Helper().IsActive(); }, 6));
    game.RunSeconds(1);
    EXPECT_FALSE(station.knifeModule.currentKnife);
    game.finger.Up();

    ASSERT_TRUE(Throw());
    EXPECT_FALSE(Throw()) << "A tap in mid-throw is dropped...";
    RunUntilTheKnifeStrikes();
    game.RunSeconds(1);
    EXPECT_FALSE(station.knifeModule.currentKnife) << "...and not kept for later.";
    // Of the long press and the two taps, only the first tap has used up a knife.
    EXPECT_EQ(station.knifeModule._throwingKnifes.size(), size_t(station.knifeModule.throwingKnifeCount - 1));
}

TEST_F(WheelTest, KeepsTheKnifeInHandUntilTheThrowLetsGoOfIt) {
    BringAndSettle();
    ASSERT_TRUE(Throw());
    const Knife& knife = *station.knifeModule.currentKnife;
    // A local position is relative to the parent, so it stays the same while the hand swings the
    // knife, and changes when the knife leaves it.
    const Vector3 inHand = knife.GetTransform().LocalPosition();
    const Animator& hand = *station.handModule.animator;
    // The comparison stops 0.02 short of the release. If kLetGo were 0.5, the last check would
    // fall below 0.48, so the frame in which the knife leaves is not judged.
    while (hand.CurrentState(0).normalizedTime < KnifeThrowing::HandModule::kLetGo - 0.02f) {
        EXPECT_EQ(knife.GetTransform().LocalPosition(), inHand);
        game.RunFrame();
    }
    game.RunSeconds(0.2f);
    EXPECT_GT(Distance(knife.GetTransform().Position(), station.handModule.secondHand->GetTransform().Position()), 2);
}

TEST_F(WheelTest, SpinsTheFigureToDeathOnceEveryKnifeIsInAndIgnoresAKnifeThatTouchesItThen) {
    // The fixture aims at the far side of the still wheel, so all the knives miss the figure and
    // the death is left to the wheel.
    ThrowEveryKnife();
    EXPECT_TRUE(station.knifeModule.IsCharacterDieByWheel());
    EXPECT_FALSE(station.IsSpent()) << "The kill spin has only begun.";
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Taps));
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_EQ(station.wheelModule.Anchors().head->Parent(), station.wheelModule.wheel.Get());
}

// Spun off the wheel, the figure lands and is sick in front of it: the close-up of the end keeps it in sight on the
// narrowest phone, and far enough off that it does not stand over the whole screen.
TEST_F(WheelTest, ItsCloseUpHoldsTheFigureSpunOffTheWheelFromAfar) {
    // The screen is 3 wide to 7 high, so a figure only slightly off to the side would already be
    // out of view.
    TestScreen screen({84, 196});
    ThrowEveryKnife();
    ASSERT_TRUE(station.knifeModule.IsCharacterDieByWheel());
    const Transform& closeUp = *station.GetTransform().Find("CloseUp");
    const Transform& eye = Camera::Main()->GetTransform();
    // Waits until the camera is within 0.5 of the close-up's place, and then half a second more,
    // so that the framing is measured near its end position.
    ASSERT_TRUE(game.Play(
        TestStation::Input::Taps, [&] { return Distance(eye.Position(), closeUp.Position()) < 0.5f; }, 15));
    game.RunSeconds(0.5f);
    const Vector3 head = game.Victim().bodyReferences.Head().Position();
    EXPECT_TRUE(OnScreen(head, 0.05f));
    EXPECT_GT(Distance(head, eye.Position()), 6);
}

TEST_F(WheelTest, KillsTheFigureThatAKnifeStrikes) {
    BringAndSettle();
    // Aimed only after the figure is strapped in, since the hip's position before that would be
    // out of date.
    station.knifeModule.throwTarget->SetPosition(game.Victim().bodyReferences.Hip().Position());
    ASSERT_TRUE(Throw());
    EXPECT_TRUE(game.RunUntil([&] { return station.IsSpent(); }, 2));
    // The knife has to be told apart from the wheel as the cause of death, though both leave the
    // station spent.
    EXPECT_FALSE(station.knifeModule.IsCharacterDieByWheel());
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Taps));
    EXPECT_TRUE(game.Victim().IsDead());
}

TEST_F(WheelTest, TakesNobodyElseOnceItIsDone) {
    BringAndSettle();
    station.knifeModule.throwTarget->SetPosition(game.Victim().bodyReferences.Hip().Position());
    ASSERT_TRUE(Throw());
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Taps));

    auto& next = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + kRight * 4.f);
    game.Grab(next);
    game.RunSeconds(1);
    // Both sides are checked: the station keeps its first victim, and the newcomer stays in the
    // hand.
    EXPECT_EQ(station.Character(), &game.Victim());
    EXPECT_EQ(next.CurrentMode(), HoldableCharacter::Mode::Carried);
}

class EndlessTest : public KnifeThrowTest<KnifeThrowEndless> {
protected:
    EndlessTest() : KnifeThrowTest("templates/stations/knife_throw_endless") {
        station.wheelModule.wheelRotateSpeed = 0;
    }
};

TEST_F(EndlessTest, LetsAKnifeThroughAnArmAndEndsOnlyAtTheHeadWithKnivesToSpare) {
    BringAndSettle();
    Transform& target = *station.knifeModule.throwTarget;
    // The loop runs once more than the knife count. With a count of 5, six knives pass through the
    // arm and a seventh is still there for the head.
    for (int knife = 0; knife <= station.knifeModule.throwingKnifeCount; ++knife) {
        // Read again for each throw, so that the aim follows the arm if it has moved.
        target.SetPosition(game.Victim().bodyReferences.Leftarm().Position());
        ASSERT_TRUE(Throw()) << knife;
        RunUntilTheKnifeStrikes();
        game.RunSeconds(0.6f);
        EXPECT_FALSE(station.IsSpent());
    }
    // The offset is in the head's own space, 0.68 along its y axis, so it stays on the same spot
    // however the head is turned.
    target.SetPosition(game.Victim().bodyReferences.Head().GetTransform().TransformPoint({0, 0.68f, 0}));
    ASSERT_TRUE(Throw());
    EXPECT_TRUE(game.RunUntil([&] { return station.IsSpent(); }, 2));
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Taps));
    EXPECT_TRUE(game.Victim().IsDead());
}

class StickTest : public KnifeThrowTest<KnifeThrowWatermelon> {
protected:
    StickTest() : KnifeThrowTest("templates/stations/knife_throw_watermelon") {}
};

TEST_F(StickTest, AimsAtTheMelonsInTurnAndThenAtTheHead) {
    BringAndSettle();
    const auto& melons = station.watermelonModule.WatermelonList();
    ASSERT_EQ(melons.size(), 3u);
    for (size_t melon = 0; melon < melons.size(); ++melon) {
        ASSERT_TRUE(Throw());
        // Checked between the throw and the strike, while this knife's target is still the current
        // one. Melon 0 goes with target 0, and so on in order.
        EXPECT_EQ(station.knifeModule.currentTarget, station.knifeModule.knifeTargetList[melon]);
        RunUntilTheKnifeStrikes();
        EXPECT_TRUE(melons[melon]->IsHit());
        game.RunSeconds(0.6f);
    }
    // With 3 melons hit by the first three throws, the fourth is the first to go for the head.
    ASSERT_TRUE(Throw());
    EXPECT_EQ(station.knifeModule.currentTarget, station.knifeModule.headTarget);
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Taps));
    EXPECT_TRUE(game.Victim().IsDead());
}

TEST_F(StickTest, GoesStraightForTheHeadWithoutMelons) {
    // Emptied before the victim is brought, so the station has no melons from the start of its
    // scene.
    station.watermelonModule.watermelonTargets.clear();
    BringAndSettle();
    ASSERT_TRUE(Throw());
    EXPECT_EQ(station.knifeModule.currentTarget, station.knifeModule.headTarget);
}

TEST(KnifeThrowing, RefusesAStationWithoutKnives) {
    // A bare engine is enough, since the refusal comes while the object is being spawned.
    TestEngine engine;
    EXPECT_ANY_THROW(
        engine.Spawn(R"({ "components": { "KnifeThrowEndless": { "knifeModule": { "throwingKnifeCount": 0 } } } })"));
    // One melon with no knife target to match it: the aim takes a target for each melon by its
    // index, and here there is none at 0.
    EXPECT_ANY_THROW(engine.Spawn(R"({ "components": { "KnifeThrowWatermelon": {
        "watermelonModule": { "watermelonTargets": ["."] }, "knifeModule": { "knifeTargetList": [] } } } })"));
}

}  // namespace
}  // namespace Varkel::Kolvark
