/*
 * Drives the menu flow through play, pause, restart, win, loss and loading errors, and checks
 * which menus, level and time scale remain. The fixture has already tapped "Play", so its tests
 * begin inside the first level with the HUD on top. Many of them call in at an awkward moment,
 * when the controller is busy or a menu is still opening, and then run simulated time until things
 * have settled. The last test does this at random, with seeds that make a failure repeatable.
 */
#include "flow/levels/level_data.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/level_start_menu.h"
#include "flow/menus/lists/level_select_menu.h"
#include "flow/menus/lists/world_select_panel.h"
#include "flow/menus/main_menu.h"
#include "flow/menus/pause_menu.h"
#include "platform/ui/pointer/pointer_router.h"
#include "support/test_game.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first number is the world, the second the level within it, both counted from 0.
const LevelId kFirst = LevelId::New(0, 0, 0);
const LevelId kSecond = LevelId::New(0, 1, 0);
// Where the fail menu stands among the extra menus of the sample controller.
constexpr int kFailMenu = 2;

class FlowTest : public testing::Test {
protected:
    // Taps on the main menu, so the first session is already running when a test begins.
    FlowTest() { game.Tap("Play"); }

    /// A fresh play of `id` is running under nothing but the HUD.
    void ExpectReplay(LevelId id) {
        game.RunSeconds(3);
        EXPECT_TRUE(flow.IsTopAndReady(game.Top<GameHud>()));
        EXPECT_EQ(flow.Menus().size(), 1u);
        EXPECT_EQ(flow.LastOpenedId(), id);
        // The fixture's own play was the first session, so exactly one more has been started
        // since.
        EXPECT_EQ(game.Player().Session(), 2u);
        // A second player would mean that the old level was not destroyed.
        EXPECT_EQ(Scene::FindAll<BaseLevelPlayer>().size(), 1u);
        EXPECT_EQ(Time::Scale(), 1);
    }

    TestGame game;
    MenuManager& flow = game.Flow();
};

TEST_F(FlowTest, PausingFreezesTheGameUntilItsMenuHasClosed) {
    game.Player().SetScore(7.9f);
    // The HUD drops the fraction, while the pause panel shows it.
    EXPECT_EQ(game.TextOf("Score"), "7");
    game.Tap("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(game.TextOf("Panel/Score"), "7.9");
    // The game is paused already, so a second pause is turned down.
    EXPECT_FALSE(flow.PauseGame(*flow.CurrentHud()));

    // The bare finger does not wait for the flow to settle, which leaves a moment to see that time
    // still stands while the menu closes.
    game.finger.Tap("Continue");
    EXPECT_EQ(Time::Scale(), 0);
    game.Settle();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.Top<GameHud>());
}

TEST_F(FlowTest, RestartingFromThePauseMenuFreesTheOldLevel) {
    // This reference does not keep the level alive, so Find can show that it is gone.
    const Ref<BaseLevelPlayer> old = game.Player();
    game.Tap("Pause");
    game.Tap("Panel/Restart");
    ExpectReplay(kFirst);
    EXPECT_FALSE(old.Find());
}

TEST_F(FlowTest, GoingHomeClosesTheLevel) {
    game.Tap("Pause");
    game.Tap("Home");
    EXPECT_TRUE(game.Top<MainMenu>());
    EXPECT_FALSE(flow.CurrentPlayer());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FlowTest, TheGameOverMenuRestartsAWonLevelAndEveryWinBanksTheBestScore) {
    game.Win(50, 1);
    game.Tap("Restart");
    ExpectReplay(kFirst);

    game.Win(30, 3);
    const LevelEndResults results = flow.CurrentResults();
    // The old best of 50 meets a new 30 and the merged result stays at 50.
    EXPECT_EQ(std::tuple(results.OldResult->score, results.NewResult->score, results.MergedResult->score),
              std::tuple(50, 30, 50));
    // The challenge is merged separately from the score, so 3 replaces 1 although the score was
    // lower.
    EXPECT_EQ(game.Progress().BestChallenge(kFirst), 3);
    // Each win banks the merged score, hence 50 + 50 and not 50 + 30.
    EXPECT_EQ(game.Progress().TotalScore(), 100);
}

TEST_F(FlowTest, ATapOnTheFailMenuRestartsTheLevelAndStoresNothing) {
    game.Player().SetScore(9);
    flow.PushMenu(*flow.ExtraMenu(kFailMenu));
    game.Settle();
    game.finger.TapAt({100, 100});
    ExpectReplay(kFirst);
    EXPECT_FALSE(game.Progress().TryGetLevelResult(kFirst));
    EXPECT_EQ(game.Progress().TotalScore(), 0);
}

TEST_F(FlowTest, ARestartDuringTheDelayAfterAWinJustRestarts) {
    // The delay of 0.05 seconds is still running when the restart comes. Its end must not bring up
    // the game over menu for a level that is gone.
    game.Player().FinishGame(true, 0.05f);
    flow.CurrentHud()->RestartAction();
    ExpectReplay(kFirst);
}

TEST_F(FlowTest, AWinWhileAnotherLevelIsOnItsWayCountsForTheLevelThatWasWon) {
    // The controller is already on its way to the other world when the running level is won.
    flow.TryOpenLevel(LevelId::New(1, 0));
    game.Player().FinishGame(true, 0);
    ExpectReplay(LevelId::New(1, 0, 0));
    EXPECT_TRUE(game.Progress().TryGetLevelResult(kFirst));
    // The win is stored under the level that was played, so the one after it is next, whatever has
    // been opened meanwhile.
    EXPECT_EQ(game.Progress().NextLevelToPlay(), kSecond);
}

TEST_F(FlowTest, ALossWhileBusyRestartsOnceTheControllerIsFree) {
    // Keeps the controller occupied for half a second, so the loss cannot be acted on when it
    // arrives.
    flow.TryRun({FlowAction::DelayAction(0.5f)});
    game.Player().FinishGame(false, 0);
    ExpectReplay(kFirst);
}

TEST_F(FlowTest, APauseInTheFrameOfAWinDoesNotFreezeTheGameOverMenu) {
    game.Player().FinishGame(true, 0);
    // The win came first, so this pause may not leave time standing under the menu that follows.
    flow.CurrentHud()->PauseAction();
    game.AwaitMenu<GameOverMenu>();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FlowTest, AFailMenuThatEndsAutomaticallyNeedsNoTap) {
    auto& menu = dynamic_cast<LevelFailMenu&>(*flow.ExtraMenu(kFailMenu));
    menu.endAutomatically = true;
    flow.PushMenu(menu);
    ExpectReplay(kFirst);
}

TEST_F(FlowTest, AStepWaitsForATopMenuThatIsStillOpening) {
    flow.loadingMenu = {};
    // No time passes between this push and the restart, so the menu is still opening when the
    // steps begin.
    flow.PushMenu(*flow.ExtraMenu(kFailMenu));
    // The extra value is handed to the new player, where it is read back below.
    flow.LevelRestart({{"lives", 3}});
    ExpectReplay(kFirst);
    EXPECT_EQ(game.Player().GetExtra("lives"), Value(3));
}

TEST_F(FlowTest, PoppingAnEmptyStackIsAStepAlreadyDone) {
    // Empties the stack completely, so the restart finds nothing left to close and must count that
    // as done.
    flow.PopUntil(nullptr, {}, false);
    ASSERT_THAT(flow.Menus(), IsEmpty());
    EXPECT_TRUE(flow.LevelRestart());
    ExpectReplay(kFirst);
}

TEST_F(FlowTest, WithoutAGameOverMenuTheNextLevelFollowsAtOnce) {
    flow.gameOverMenu = {};
    game.Player().FinishGame(true, 0);
    ExpectReplay(kSecond);
}

TEST_F(FlowTest, ARefusedStepIsLoggedAndDropsTheRest) {
    using Type = FlowAction::Type;
    std::vector<std::string> heard;
    // No pause menu is open, so the second step is refused and the third is dropped with it. Time
    // must run at 1 all the same.
    flow.TryRun({FlowAction::Open(Type::Loading), FlowAction::Close(Type::Pause), FlowAction::Close(Type::TimeScale)});
    // The first listener makes the controller busy again. The second therefore has to wait for
    // that run too, and hears "idle" once.
    flow.NotifyWhenAvailable([&] { flow.TryRun({FlowAction::DelayAction(0.1f)}); });
    flow.NotifyWhenAvailable([&] { heard.push_back(flow.IsBusy() ? "busy" : "idle"); });
    game.Settle();
    EXPECT_EQ(game.TakeErrors("action is not handled: (close , Pause)"), 1);
    EXPECT_THAT(heard, ElementsAre("idle"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(TestPointer::CanTap("Pause"));
}

TEST_F(FlowTest, ALevelThatCannotLoadOrStartLeadsBackToTheMainMenu) {
    // Each path fails to give a level that runs, and each must lead back to a main menu that still
    // works.
    for (const char* path : {"samples/flow/levels/missing", "samples/flow/hats", "samples/flow/levels/broken"}) {
        auto& levels = New<LevelData>();
        levels.worlds = {{.levels = {LevelAssetReference(path)}}};
        game.Context().SetModifiedLevelSet(&levels);
        game.OpenLevel(LevelId::New(0, 0));
        EXPECT_EQ(game.TakeErrors("Cannot load level!"), 1) << path;
        game.TakeErrors("");
        EXPECT_THAT(Scene::FindAll<BaseLevelPlayer>(), IsEmpty());

        // Returns to the ordinary level set, so that "Play" has something to open again.
        game.Context().SetModifiedLevelSet(nullptr);
        game.Tap("Play");
        EXPECT_TRUE(game.Top<GameHud>());
    }
}

TEST(FlowWithoutMainMenu, ALevelThatCannotLoadIsPassedOverForTheNextAndNoneAtAllEndsTheTries) {
    TestGame game("samples/flow/scene_without_main_menu");
    auto& levels = New<LevelData>();
    levels.worlds = {{.levels = {LevelAssetReference("samples/flow/levels/broken"),
                                 LevelAssetReference("samples/flow/levels/missing"),
                                 LevelAssetReference("samples/flow/levels/first")}}};
    game.Context().SetModifiedLevelSet(&levels);
    game.OpenLevel(LevelId::New(0, 0));
    EXPECT_EQ(game.TakeErrors("Cannot load level!"), 2);
    game.TakeErrors("");
    EXPECT_TRUE(game.Top<GameHud>());
    // Levels 0 and 1 failed with one error each, and the third entry is the one that plays.
    EXPECT_EQ(game.Flow().LastOpenedId(), LevelId::New(0, 2));

    // Changes the set that the context already uses, so it is not handed over again. Now no entry
    // is left to fall back on.
    levels.worlds = {{.levels = {LevelAssetReference("samples/flow/levels/broken"),
                                 LevelAssetReference("samples/flow/levels/missing")}}};
    game.OpenLevel(LevelId::New(0, 0));
    EXPECT_EQ(game.TakeErrors("No level can be loaded"), 1);
    game.TakeErrors("");
    EXPECT_THAT(Scene::FindAll<BaseLevelPlayer>(), IsEmpty());
}

TEST_F(FlowTest, TheStartMenuOpensOnceALevelAndRunsWhatWasHandedInOnItsTap) {
    std::string ran;
    // Hands in an action that appends its letter, so the text shows both what ran and in which
    // order.
    const auto handIn = [&](char name, int index = 0) {
        LevelStartMenu::OpenMenu(game.Player(), index, [&ran, name] { ran += name; });
    };
    flow.PushMenu(*flow.ExtraMenu(kFailMenu));  // Still opening, so the start menu has to wait.
    handIn('a');
    handIn('b');
    game.AwaitMenu<LevelStartMenu>();
    handIn('c');
    // The HUD, the fail menu and a single start menu, although three actions have been handed in.
    EXPECT_EQ(flow.Menus().size(), 3u);
    EXPECT_EQ(ran, "");

    game.Tap("Play");
    // The menu has had its turn in this level, so the action runs at once instead of opening it
    // again.
    handIn('d');
    // There is no start menu at this index. That is logged, and the action still runs, so the
    // caller is not left waiting.
    handIn('e', 9);
    EXPECT_EQ(ran, "abcde");
    EXPECT_EQ(game.Count("LevelStartMenu in extra menus at index 9"), 1);
}

TEST_F(FlowTest, ALevelCanScoreAndEndThroughItsOwnLinks) {
    game.OpenLevel(LevelId::New(0, 2));
    game.RunSeconds(3);
    game.Tap("Play");
    const LevelResult& result = *game.AwaitMenu<GameOverMenu>().Results().NewResult;
    EXPECT_EQ(std::tuple(result.score, result.levelChallenge, result.completed), std::tuple(2, 1, true));
    // The level has ended already, so a second end is refused and cannot turn the win into a loss.
    EXPECT_FALSE(game.Player().FinishGame(false, 0));
}

TEST(LevelSelect, ShowsMarksAndOpensOnlyUnlockedLevels) {
    TestGame game;
    game.Tap("Play");
    game.Win(0, 2);
    game.Restart();
    game.Tap("Levels");
    const auto& levels = Scene::FindFirst<WorldSelectPanel>()->elements;
    ASSERT_EQ(levels.Count(), 4);
    // One image for each of the two challenge marks won above.
    EXPECT_EQ(levels[0].scoreImages.Count(), 2);
    EXPECT_EQ(levels[1].scoreImages.Count(), 0);

    // Only the first level has been won, so the third is still locked and the tap must start
    // nothing.
    game.finger.Tap(levels[2]);
    EXPECT_FALSE(game.Flow().IsBusy());
    game.finger.Tap(levels[1]);
    game.AwaitMenu<GameHud>();
    EXPECT_EQ(game.Flow().LastOpenedId(), kSecond);
}

TEST(LevelSelect, TurnsPagesByArrowAndByFlingAndRemembersWhereItWas) {
    TestGame game;
    game.Tap("Levels");
    const auto settledOn = [&] {
        game.RunSeconds(0.5f);
        // The page that was left must be gone, or the header could be read from the wrong one.
        EXPECT_EQ(Scene::FindAll<WorldSelectPanel>().size(), 1u);
        return game.TextOf("World/Header");
    };
    EXPECT_FALSE(TestPointer::CanTap("Left"));
    // A slow drag of 150 springs back to the same page. The quick one of 200 below turns it.
    game.finger.Drag({400, 400}, {250, 400}, 60);
    EXPECT_EQ(settledOn(), "World 1");
    game.finger.Drag({400, 400}, {200, 400}, 4);
    EXPECT_EQ(settledOn(), "World 2");
    game.Tap("Right");
    EXPECT_EQ(settledOn(), "World 3");
    EXPECT_FALSE(TestPointer::CanTap("Right"));
    // Even a long fling cannot go beyond the last page.
    game.finger.Drag({500, 400}, {20, 400}, 4);
    EXPECT_EQ(settledOn(), "World 3");

    game.Tap("Back");
    game.Tap("Levels");
    EXPECT_EQ(settledOn(), "World 3");
}

/// Taps buttons, and where buttons have just been, without waiting for anything, while levels end at random.
void Pester(TestGame& game, RandomGenerator& random, int steps) {
    // Starts with one position, so there is something to tap before any button has been seen.
    std::vector<Vector2> spots{{270, 480}};
    for (int step = 0; step < steps; ++step) {
        const std::vector<Pressable> pressables = Engine::Get<PointerRouter>().Pressables();
        if (!pressables.empty() && random.Value() < 0.5f) spots.push_back(random.Pick(pressables).position);
        // Counts back by at most two from the newest position. With five spots that is index 4, 3
        // or 2, so buttons that have just vanished are tapped too.
        game.finger.TapAt(spots[spots.size() - 1 - random.Range(0, std::min<int>(spots.size(), 3))]);

        BaseLevelPlayer* player = game.Flow().CurrentPlayer();
        if (!player || !player->IsLevelStarted()) continue;
        // One draw decides for the step: below 0.04 the level is won, from there to 0.06 it is
        // lost, and above 0.98 the fail menu opens over the HUD.
        const float event = random.Value();
        if (event < 0.06f) player->FinishGame(event < 0.04f, random.Range(0.f, 0.4f));
        if (event > 0.98f && game.Top<GameHud>()) game.Flow().PushMenu(*game.Flow().ExtraMenu(kFailMenu));
    }
}

TEST(Flow, NoOrderOfTapsLeavesItStuck) {
    for (int seed = 0; seed < 4; ++seed) {
        TestGame game({.beforeBoot = [seed] {
            auto& flow = Assets::Load<MenuManager>("samples/flow/controller");
            // Changed in the loaded controller before the boot, so the flow comes up with it. Odd
            // seeds thus cover a different game over menu.
            if (seed % 2) flow.gameOverMenu.menuRes = Assets::Load<BaseMenu>("samples/flow/game_over_with_gift");
        }});
        game.frameSeconds = 1 / 30.f;
        RandomGenerator random(seed);
        for (int round = 0; round < 25; ++round) {
            SCOPED_TRACE(fmt::format("seed {}, round {}", seed, round));
            Pester(game, random, random.Range(5, 60));
            // Longer than the largest random end delay of 0.4 seconds, so ends still pending can
            // play out before the checks.
            game.RunSeconds(2.5f);
            game.Settle();

            const BaseLevelPlayer* player = game.Flow().CurrentPlayer();
            const bool paused = game.Top<PauseMenu>();
            ASSERT_TRUE(game.RunUntil([] { return !TestPointer::PressablePaths().empty(); }, 3));
            // Time may stand still only under the pause menu.
            ASSERT_EQ(Time::Scale(), paused ? 0 : 1);
            // A finished level under the HUD with an idle controller would never move on. The HUD
            // is asked for first, because without a level the player may be null.
            ASSERT_FALSE(game.Top<GameHud>() && player->IsFinished() && !game.Flow().IsBusy());
        }
    }
}

}  // namespace
}  // namespace Varkel
