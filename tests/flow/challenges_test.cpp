/*
 * Tests timed challenges from the table of opening windows to the list, the HUD, the rewards and
 * the stored play counts. The schedule test works on data alone. The others start from a fixture
 * that has set the clock and opened the challenge list, then play, end and restart levels through
 * the buttons. The date matters, because it decides which window is open and whether a play is
 * free.
 */
#include "flow/challenges/challenge_game_over_extension.h"
#include "flow/challenges/challenge_list_ui.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/game_over_menu.h"
#include "platform/ui/widgets/image.h"
#include "support/test_game.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(ChallengeSchedule, WindowsAreOpenFromTheirStartUpToTheirEndAndMayTouch) {
    TestEngine engine;
    auto& data = New<ChallengeData>();
    data.levels.resize(2);
    data.levels[1].intervals = {{0, 3600}};
    // Gives level 0 an unbroken row of 39 windows. The last starts at 39 * 3600 and ends at
    // 144000, so 143999 is open and 144000 is not.
    for (int hour = 1; hour < 40; ++hour) data.levels[0].intervals.push_back({hour * 3600, 3600});
    data.levels[1].intervals.push_back({9000, 10});
    data.levels[1].intervals.push_back({20000, 0});  // Never open, and no overlap.
    data.UpdateInternalStructure();

    // At 3600 one window ends and another starts, and only the new one counts. 9000 lies in level
    // 0's window from 7200 to 10800 and also in the ten seconds of level 1.
    const std::pair<int, std::vector<int>> cases[] = {{-1, {}},     {0, {1}},      {3599, {1}},
                                                      {3600, {0}},  {7200, {0}},   {9000, {0, 1}},
                                                      {20000, {0}}, {143999, {0}}, {144000, {}}};
    for (const auto& [time, open] : cases) EXPECT_THAT(data.GetActiveLevels(time), ElementsAreArray(open)) << time;

    int interval;
    // 7200 is the very start of the second window, so its index is 1 and the whole hour is left.
    EXPECT_EQ(data.levels[0].GetLeftTime(7200, interval), 3600);
    EXPECT_EQ(interval, 1);
    EXPECT_EQ(ChallengeListUI::ToString(TimeSpan::FromSeconds(3600)), "01h:00m:00s");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(ChallengeListUI::ToString(TimeSpan::FromSeconds(90061)), "1d:01h:01m:01s");

    // The first bad window starts one second before the one ahead of it ends, the second has a
    // negative length. Each must be refused by itself.
    for (const ChallengeData::Interval bad : {ChallengeData::Interval{3599, 5}, {20000, -5}}) {
        data.levels[1].intervals = {{0, 3600}, bad};
        EXPECT_THROW(data.UpdateInternalStructure(), InvalidOperationError);
    }
}

class Challenge : public testing::Test {
protected:
    Challenge() { OpenList(); }

    void OpenList(DateTime date = DateTime::From(2024, 1, 8, 12)) {
        game.Tap("Play");
        // Has to be set before the list opens, since the windows are looked up by this clock.
        game.now = date;  // A Monday, unless given.
        game.Tap("Challenges");
    }

    // Reports the count and waits for the level to end. Below the total that takes until the time
    // has run out.
    void EndWith(int count) {
        game.Player().SetLevelChallenge(count);
        game.AwaitMenu<GameOverMenu>();
    }

    TestGame game;
};

TEST_F(Challenge, OnlyTheFirstPlayOfAWindowIsFreeAlsoAfterARestart) {
    // From Monday noon this window runs until Wednesday noon.
    EXPECT_EQ(game.TextOf("TimeLeft"), "2d:00h:00m:00s");
    game.Tap("Row/Play");
    EXPECT_EQ(game.Flow().LastOpenedLevelName(), "sprint");

    game.Restart();
    OpenList();
    EXPECT_FALSE(game.Top<ChallengeListUI>()->IsFirstLevelFree());
    game.Tap("PlayForAd");
    EXPECT_FALSE(TestPointer::CanTap("Back"));
    game.AwaitMenu<GameHud>();
    EXPECT_EQ(game.Flow().LastOpenedLevelName(), "sprint");

    // Both dates lie in later windows, so the play used up on the 8th no longer counts.
    for (const DateTime later : {DateTime::From(2024, 1, 11), DateTime::From(2024, 1, 15)}) {
        game.Restart();
        OpenList(later);
        EXPECT_TRUE(game.Top<ChallengeListUI>()->IsFirstLevelFree());
    }
}

TEST_F(Challenge, DamagedPlayCountsStartAgain) {
    game.Tap("Back");
    // Written while the list is closed, so that opening it again has to read the damaged bytes.
    game.Progress().SetBytes("challenge_levels", {0x14, 0xFF, 0xFF});
    game.Tap("Challenges");
    EXPECT_TRUE(game.Top<ChallengeListUI>()->IsFirstLevelFree());
}

TEST_F(Challenge, TheHudCountsDownAndReachingTheTotalEndsTheLevelEarly) {
    game.Tap("Row/Play");
    game.Player().SetLevelChallenge(6);
    game.RunSeconds(1.6f);
    EXPECT_EQ(game.TextOf("Timer"), "4");
    EXPECT_EQ(game.TextOf("Bar/Text"), "<sprite=star> 6 / 12");
    // 6 of 12 is half the bar.
    EXPECT_EQ(Scene::FindByName("Fill")->GetComponent<Image>()->fillAmount, 0.5f);

    game.Player().SetLevelChallenge(12);
    EXPECT_TRUE(game.Player().IsFinished());
    // The level has ended, so the time that passes here must not move the timer.
    game.RunSeconds(0.9f);
    EXPECT_EQ(game.TextOf("Timer"), "4");
}

TEST_F(Challenge, EachThresholdPaysOnceAlsoWhenItIsReachedInAReplay) {
    // Asks the progress anew at each call, so it can also be used after the restart.
    const auto keys = [&] {
        return game.Progress().GetQuantityItemSet(Assets::Load<ItemSet>("samples/flow/supplies"))[0];
    };
    game.Tap("Row/Play");
    EndWith(7);
    EXPECT_FALSE(TestPointer::CanTap("Replay"));
    // The reward is not there when the menu appears. It is paid within the half second that
    // follows.
    EXPECT_EQ(game.Progress().TotalScore(), 0);
    game.RunSeconds(0.5f);
    EXPECT_EQ(game.TextOf("Coins"), "100");
    EXPECT_EQ(game.Events("challenge_level_score").at(0).At("parameters").Dump(),
              R"({"levelName":"sprint","limit_score":"12","score":"7"})");

    game.Tap("Replay");
    game.AwaitMenu<GameHud>();
    game.Tap("Pause");
    EXPECT_EQ(game.TextOf("Record/Best"), "Your Score: 7");
    game.Tap("Continue");
    EndWith(10);
    game.Tap("Replay");
    game.AwaitMenu<GameHud>();
    EndWith(3);
    EXPECT_TRUE(TestPointer::CanTap("NoThanks"));
    EXPECT_EQ(game.TextOf("Panel/Best"), "Best 10");

    game.Tap("NoThanks");
    EXPECT_EQ(game.Flow().LastOpenedLevelName(), "first");
    game.Restart();
    // Three plays reached 7, 10 and 3, yet the first reward of 100 is in the total just once.
    EXPECT_EQ(game.Progress().TotalScore(), 100);
    EXPECT_EQ(keys(), 2);
}

}  // namespace
}  // namespace Varkel
