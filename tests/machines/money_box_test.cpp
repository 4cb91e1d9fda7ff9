/*
 * Taps the money box through its cooldown, its boxes and the falling weight, then checks when the
 * figure, the closing burst and the hand come and go. The timing checks stand on both sides of a
 * moment, one just before it and one just after, so they pin the delay as well as the result. The
 * shared helper brings the figure in and waits until taps count.
 */
#include "machines/money_box.h"

#include "characters/character/holdable_character.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class MoneyBoxTest : public testing::Test {
protected:
    // A failed ASSERT returns only from this helper, which has to be void for it; the calling test
    // goes on.
    void BringAndWaitOutTheCooldown() {
        ASSERT_TRUE(game.Bring());
        game.TapOnce();  // Too early to count.
        EXPECT_FALSE(machine.boxes[0]->GetSceneObject().ActiveSelf());
        game.RunSeconds(machine.breakingModule.breakCooldown);
    }
    Vector3 Goal() const { return machine.holdModule.goalPos->Position(); }
    bool ClosingBurstPlayed() const { return machine.boxEffects.back()->IsPlaying(); }

    TestStation game{{.path = "templates/stations/money_box"}};
    MoneyBox& machine = game.GetStation<MoneyBox>();
};

TEST_F(MoneyBoxTest, TheLastTapDropsTheWeightAndTheFigureGoesBetweenTheLastBursts) {
    BringAndWaitOutTheCooldown();
    game.TapOnce();
    game.TapOnce();
    EXPECT_TRUE(machine.boxes[1]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(machine.weight->IsKinematic());
    const Vector3 goal = Goal();

    game.TapOnce();  // About 0.1 s from the press to here.
    EXPECT_FALSE(machine.weight->IsKinematic());
    EXPECT_EQ(machine.CurrentMode(), MoneyBox::Mode::Complete);
    // This brings the time since the press to about 0.25 s. The figure has to vanish between 0.25
    // s and 0.45 s, and the closing burst has to start between 0.45 s and 0.9 s.
    game.RunSeconds(0.15f);
    EXPECT_GT(Goal().y, goal.y) << "The third burst has turned the dancer's eyes up.";
    EXPECT_FALSE(game.Victim().GetSceneObject().IsDestroyed());
    game.RunSeconds(0.2f);
    EXPECT_TRUE(game.Victim().GetSceneObject().IsDestroyed());
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_FALSE(ClosingBurstPlayed());
    game.RunSeconds(0.45f);
    EXPECT_TRUE(ClosingBurstPlayed());
}

TEST_F(MoneyBoxTest, TheHandComesBackAPauseAndAWaitAfterTheFigureGoes) {
    BringAndWaitOutTheCooldown();
    for (int tap = 0; tap < machine.breakingModule.tapCount; ++tap) game.TapOnce();
    ASSERT_TRUE(game.RunUntil([&] { return game.Victim().GetSceneObject().IsDestroyed(); }, 1));
    const SceneObject& hand = game.Hand().GetSceneObject();
    // The pause is a call by name on the machine, the wait after it the level's own.
    game.RunSeconds(1.9f);
    EXPECT_TRUE(machine.IsInvoking("FinishSequence"));
    // Still pending at 1.9 s and gone at 2.1 s puts the pause near 2 s; the hand, hidden at 4.8 s
    // and back by 5.2 s, puts the wait after it near 3 s.
    game.RunSeconds(0.2f);
    EXPECT_FALSE(machine.IsInvoking("FinishSequence"));
    game.RunSeconds(2.7f);
    EXPECT_FALSE(hand.ActiveSelf());
    ASSERT_TRUE(game.RunUntil([&] { return hand.ActiveSelf(); }, 0.4f));
    EXPECT_NEAR(Distance(game.Hand().GetTransform().Position(), machine.afterHandPose->Position()), 0, 0.5f);
}

TEST(MoneyBox, WithFewerTapsTheGazeStaysAndWithMoreThanBoxesNothingBreaks) {
    for (const int taps : {2, 5}) {
        SCOPED_TRACE(taps);
        // fmt turns each doubled brace into a single one, so 2 gives { "tapCount": 2 } at the
        // innermost level.
        TestStation game(
            {.path = "templates/stations/money_box",
             .keys =
                 fmt::format(R"("components": {{ "MoneyBox": {{ "breakingModule": {{ "tapCount": {} }} }} }})", taps)});
        MoneyBox& machine = game.GetStation<MoneyBox>();
        const Vector3 goal = machine.holdModule.goalPos->Position();
        ASSERT_TRUE(game.Bring());
        ASSERT_TRUE(game.Play(
            TestStation::Input::Taps, [&] { return game.Victim().IsDead(); }, 10));
        game.RunSeconds(1.5f);
        // Two taps give no third burst, so the goal must be where it was; five taps must have
        // moved it.
        EXPECT_EQ(machine.holdModule.goalPos->Position() == goal, taps < 3);
        ASSERT_TRUE(game.PlayToEnd());
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
