/*
 * Puts a figure under the station's hypnosis and checks how taps become blows, how the
 * intermediate blows are drawn and how long the hand is barred from grabbing. The bar outlasts the
 * victim's death and ends with the helper.
 */
#include "machines/self_beating_man.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class SelfBeatingManTest : public testing::Test {
protected:
    void BringUnderTheSpell() {
        ASSERT_TRUE(game.Bring());
        ASSERT_TRUE(game.RunUntil([&] { return station.CurrentState() == SelfBeatingMan::State::Hypnosis; }, 5));
    }
    bool HandMayGrab() { return game.Hand().shouldHold.AskOr(true, game.Bystander()); }

    TestStation game{{.path = "templates/stations/self_beating_man"}};
    SelfBeatingMan& station = game.GetStation<SelfBeatingMan>();
};

TEST_F(SelfBeatingManTest, ATapWhileABlowIsStillLandingIsLost) {
    BringUnderTheSpell();
    game.TapOnce();
    // This tap falls while the first blow is landing, so the count stays at 1; after 1.5 s more
    // the next one counts.
    game.TapOnce();
    EXPECT_EQ(station.hypnosisModule.DoneHits(), 1);
    game.RunSeconds(1.5f);
    game.TapOnce();
    EXPECT_EQ(station.hypnosisModule.DoneHits(), 2);
}

TEST_F(SelfBeatingManTest, NeverPicksTheSameIntermediateBlowTwiceInARow) {
    BringUnderTheSpell();
    int last = station._animationModule.RandomIndex();
    // A plain draw from three would repeat about every third time, so 300 draws without a repeat
    // cannot be luck.
    for (int draw = 0; draw < 300; ++draw) {
        const int next = station._animationModule.RandomIndex();
        ASSERT_NE(next, last);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 3);
        last = next;
    }
}

TEST_F(SelfBeatingManTest, TheHandGrabsNothingFromTheTakeOverToTheHandBack) {
    EXPECT_TRUE(HandMayGrab());
    ASSERT_TRUE(game.Bring());
    EXPECT_FALSE(HandMayGrab());
    ASSERT_TRUE(game.Play(TestStation::Input::Taps, [&] { return game.Victim().IsDead(); }));
    EXPECT_FALSE(HandMayGrab());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 3));
    EXPECT_TRUE(HandMayGrab());
}

}  // namespace
}  // namespace Varkel::Kolvark
