/*
 * Takes whole levels through their course and checks that the control around them holds: the bonus
 * countdown, settings and pause, restart, analytics, the claim bar's numbers, the follower camera
 * and remote values full of nonsense. The settings menu stops time by setting its scale to 0, so
 * many tests end by checking that the scale is back at 1. Others press a button at an awkward
 * moment, such as during a restart or after the win. Objects that belong to a level go when it
 * restarts, which is why they are often asked for again.
 */
#include "control/camera/camera_follower_component.h"
#include "control/debug/fps_test.h"
#include "control/menus/level_end/game_over_extension_3x5x.h"
#include "control/menus/settings/settings_menu.h"
#include "control/menus/settings/settings_menu_extension.h"
#include "control/services/player_settings.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/level_start_menu.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets/button.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Ten seconds on the clock and an enemy to the side and behind the start, away from the hand's run
// towards growing z, so that time alone ends the level.
constexpr const char* kBonusLevel =
    R"({ "game": { "levelType": "Bonus" }, "timer": { "kind": "BonusTimer", "time": 10 },
    "enemy": { "template": "templates/characters/enemy", "position": [20, 0, -10] } })";

SettingsMenuExtension& SettingsOf(const TestKolvark& game) {
    // Works only while the HUD is the top menu; with another menu above it the cast gives nothing
    // and Ref fails.
    return *Ref(Ref(game.Top<GameHud>())->GetExtension<SettingsMenuExtension>());
}

bool Shown(const BaseMenu& menu, std::string_view path) {
    return Ref(menu.GetTransform().Find(path))->GetSceneObject().ActiveInHierarchy();
}

TEST(BonusLevel, CountsDownFromTheFirstMoveAndKeepsItsCountWhenTheHudIsPreparedAgain) {
    TestKolvark game(kBonusLevel);
    game.TapToPlay();
    EXPECT_EQ(game.TextOf("Bonus/Countdown/Time"), "10");
    EXPECT_FALSE(Shown(*Ref(game.Top<GameHud>()), "Level"));
    game.RunSeconds(2);
    EXPECT_EQ(game.TextOf("Bonus/Countdown/Time"), "10");  // Waits for the first press.
    game.Press();
    // 10 - 3.5 leaves 6.5 seconds, shown as 7: the count is rounded up, so 0 would show only at
    // the very end.
    game.RunSeconds(3.5f);
    EXPECT_EQ(game.TextOf("Bonus/Countdown/Time"), "7");

    // Lifted first, as the same finger goes on to tap the gear.
    game.finger.Up();
    game.Tap("Settings");
    ASSERT_TRUE(game.Top<SettingsMenu>());
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Panel/Close");
    ASSERT_TRUE(game.Top<GameHud>());
    EXPECT_EQ(Time::Scale(), 1);
    // Closing the settings prepares the HUD again, which must not set the count back to 10.
    EXPECT_EQ(game.TextOf("Bonus/Countdown/Time"), "7");
    // One more second leaves 5.5, shown as 6.
    game.RunSeconds(1);
    EXPECT_EQ(game.TextOf("Bonus/Countdown/Time"), "6");
    // Nobody wins by hand here: the last 5.5 seconds run out and the level ends by itself.
    game.AwaitMenu<GameOverMenu>(12);
}

TEST(Settings, PersistAcrossARestartAndSwitchBack) {
    TestKolvark game;
    game.TapToPlay();
    // The settings are read and not assumed, so the test holds whichever way they start; each
    // check below compares with these two.
    const bool sound = SoundSettingManager::GetEnabled();
    const bool vibration = VibrationSettingManager::GetEnabled();
    game.Tap("Settings");
    game.Tap("Panel/Sound");
    game.Tap("Panel/Vibration");
    EXPECT_EQ(SoundSettingManager::GetEnabled(), !sound);
    EXPECT_EQ(Shown(*Ref(game.Top<SettingsMenu>()), "Panel/Sound/On"), !sound);
    game.Restart();
    // Read after the restart and before any menu has opened, so the value comes from what was
    // stored.
    EXPECT_EQ(SoundSettingManager::GetEnabled(), !sound);
    EXPECT_EQ(VibrationSettingManager::GetEnabled(), !vibration);
    game.TapToPlay();
    game.Tap("Settings");
    // The switch was flipped once: if sound was on at the start, it is off now and the Off image
    // shows.
    EXPECT_EQ(Shown(*Ref(game.Top<SettingsMenu>()), "Panel/Sound/Off"), sound);
    game.Tap("Panel/Sound");
    EXPECT_EQ(SoundSettingManager::GetEnabled(), sound);
    game.Tap("Panel/Restart");
    game.AwaitMenu<LevelStartMenu>();
    // The restart leaves from inside the paused menu, so it has to set time going again.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Settings, ATapAfterTheWinOrAgainstARefusedPushLeavesTheGameRunning) {
    TestKolvark game;
    game.TapToPlay();
    SettingsMenuExtension& settings = SettingsOf(game);

    // With the fail menu on top, the settings can't be pushed. Time must not stop for a menu that
    // never opened, as nothing would be there to start it again.
    game.Flow().PushMenu(*Ref(game.Flow().ExtraMenu(KolvarkGameContext::kFailMenu)));
    settings.SettingsButtonAction();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Top<SettingsMenu>());
    game.Flow().LevelRestart();
    game.TapToPlay();

    game.Game().WinGameDirect();
    // The level is won but its end screen has not come up, so the gear's action can still be
    // called. The extension is asked for again because the level has restarted since the first
    // time.
    SettingsOf(game).SettingsButtonAction();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Top<SettingsMenu>());
    game.AwaitMenu<GameOverMenu>();
    // Leaving by the usual way shows that the ignored tap has not upset the sequence after a win.
    game.Tap("NoThanks");
    game.AwaitMenu<LevelStartMenu>();
}

TEST(Settings, TheGearDoesNothingWhileARestartIsUnderWay) {
    TestKolvark game;
    game.TapToPlay();
    // Taken while the gear still shows, since the taps during the restart need only its place on
    // the screen.
    const Vector2 gear = TestPointer::PositionOf(*Ref(SettingsOf(game).settingsButton));
    game.finger.Tap("Restart");
    // Without this the loop below might not run once, and the test would pass with nothing tried.
    ASSERT_TRUE(game.Flow().IsBusy());
    // The gear is tapped again and again until the sequence has ended, to hit whichever moment lets it through.
    while (game.Flow().IsBusy()) game.finger.TapAt(gear);
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_EQ(Time::Scale(), 1);
    // A menu that was opened once may stay in the scene, so one that is closed is as good as none.
    EXPECT_FALSE(Scene::FindFirst<SettingsMenu>() &&
                 Scene::FindFirst<SettingsMenu>()->CurrentState() != BaseMenu::State::Closed);
    game.TapToPlay();
    EXPECT_TRUE(game.Top<GameHud>());
}

/// The level's gear shows through the start menu; a long press on it there opens the settings and starts nothing.
TEST(Settings, TheGearOnTheStartMenuOnlyOpensTheSettings) {
    TestKolvark game(TestKolvark::Options{.level = TestKolvark::kRealLevels, .levelNumber = 4});
    game.AwaitMenu<LevelStartMenu>();
    // Taken from the flow and not from the top, where the start menu stands now.
    const BaseMenu& hud = *Ref(game.Flow().gameHud.Instance());
    const Button& gear = *Ref(Ref(hud.GetExtension<SettingsMenuExtension>())->settingsButton);
    game.finger.Down(TestPointer::PositionOf(gear));
    game.RunSeconds(0.3f);
    game.finger.Up();
    game.AwaitMenu<SettingsMenu>();
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Panel/Close");
    EXPECT_TRUE(game.Top<LevelStartMenu>());
    EXPECT_EQ(Time::Scale(), 1);
    // Had the press also reached the start menu behind the gear, the level would have begun and
    // told so.
    EXPECT_THAT(game.EventNames(), testing::Not(testing::Contains("level_started")));
    game.TapToPlay();
    EXPECT_THAT(game.EventNames(), testing::Contains("level_started"));
}

/// Before its level has started there is nothing to restart: the HUD's restart stays out of the start menu, which
/// it would show through, and a tap where it stands starts the level. It is away from each new play's first frame,
/// after a restart and after a win, before the start menu has come up.
TEST(HudRestart, ComesWithTheStartOfEachPlay) {
    TestKolvark game;
    game.AwaitMenu<LevelStartMenu>();
    const Button& restart = *Ref(Ref(game.Flow().CurrentHud())->restartButton);
    EXPECT_FALSE(restart.GetSceneObject().ActiveInHierarchy());
    game.TapToPlay();
    ASSERT_TRUE(restart.GetSceneObject().ActiveInHierarchy());
    const Vector2 place = TestPointer::PositionOf(restart);
    // Counts over the whole run of the game, so the number stays at 1 until another restart is
    // reported.
    const auto restarts = [] { return std::ranges::count(TestGame::EventNames(), "Level_Restart"); };
    const auto framesShownBeforeTheNextStartMenu = [&] {
        // The number of the play that is ending. Its last frames may still show the button
        // rightly, so only frames with another number are counted.
        const std::uint32_t lastPlay = game.Flow().CurrentPlayer()->Session();
        int shown = 0;
        // Asked by RunUntil as the frames go by, and does the counting on the way. A frame without
        // a player, between two plays, counts for nothing.
        const auto startMenuIsUp = [&] {
            const BaseLevelPlayer* player = game.Flow().CurrentPlayer();
            if (player && player->Session() != lastPlay && restart.GetSceneObject().ActiveInHierarchy()) ++shown;
            // Being on top is not enough: the menu must also be ready to take the tap that
            // follows.
            return game.Top<LevelStartMenu>() && game.Flow().IsTopAndReady(game.Top<LevelStartMenu>());
        };
        EXPECT_TRUE(game.RunUntil(startMenuIsUp));
        return shown;
    };

    game.Tap("Restart");
    EXPECT_EQ(framesShownBeforeTheNextStartMenu(), 0);
    EXPECT_EQ(restarts(), 1);
    EXPECT_FALSE(restart.GetSceneObject().ActiveInHierarchy());
    // The same spot that restarted the level before now only starts it, so the count of restarts
    // stays at 1.
    game.finger.TapAt(place);
    game.AwaitMenu<GameHud>();
    EXPECT_EQ(restarts(), 1);
    EXPECT_TRUE(restart.GetSceneObject().ActiveInHierarchy());

    game.Game().WinGameDirect();
    game.AwaitMenu<GameOverMenu>();
    game.Tap("NoThanks");
    // The win leads to the next play by another path than the restart, so it is watched in the
    // same way.
    EXPECT_EQ(framesShownBeforeTheNextStartMenu(), 0);
    game.TapToPlay();
    EXPECT_TRUE(restart.GetSceneObject().ActiveInHierarchy());
}

/// Analytics tell of a level's start once over all its tries until it is won: the fail screen's retry and the HUD's
/// restart each begin a try that says nothing of its start, and only the loss is told as a failure.
TEST(LevelAnalytics, TellTheStartOfALevelOnceUntilItIsWon) {
    TestKolvark game;
    const auto count = [](std::string_view name) { return std::ranges::count(TestGame::EventNames(), name); };
    game.TapToPlay();
    game.Game().LooseGame();
    game.AwaitMenu<LevelFailMenu>();
    // The fail screen takes no tap in its first moment.
    game.RunSeconds(0.7f);
    game.finger.TapAt({270, 700});
    game.TapToPlay();
    game.Tap("Restart");
    game.TapToPlay();
    // Three tries so far, begun by the start menu, the fail screen's retry and the HUD's restart,
    // and one start told.
    EXPECT_EQ(count("level_started"), 1);
    EXPECT_EQ(count("level_failed"), 1);
    EXPECT_EQ(count("Level_Restart"), 1);
    game.Game().WinGameDirect();
    game.AwaitMenu<GameOverMenu>();
    EXPECT_EQ(count("level_completed"), 1);
    game.Tap("NoThanks");
    game.TapToPlay();
    // The win closed the count of the first level, so the next one tells of its own start.
    EXPECT_EQ(count("level_started"), 2);
}

TEST(ClaimBar, TakesTheFirstThreeNumbersOfTheWholeList) {
    using Multipliers = GameOverExtension3x5x::Multipliers;
    // Entries that are no positive finite number are dropped before counting, so "2,x,3,7" gives
    // 2, 3 and 7. If fewer than three are left, as in "2,3" or "2,-3,nan,inf", the whole list
    // gives way to 2, 3 and 5, and no part of it is kept. Spaces and a fourth number do no harm.
    const std::vector<std::pair<std::string, Multipliers>> cases{
        {"2,3,10", {2, 3, 10}},
        {"4, 6, 12, 20", {4, 6, 12}},
        {"1.5,2.5,3.5", {1.5f, 2.5f, 3.5f}},
        {"2,3", {2, 3, 5}},
        {"", {2, 3, 5}},
        {"a,b,c", {2, 3, 5}},
        {"2,x,3,7", {2, 3, 7}},
        {"2,-3,nan,inf", {2, 3, 5}},
        {"100,200,30000", {100, 200, 30000}},
    };
    for (const auto& [list, expected] : cases) {
        // The list is printed with a failure, as the loop has no other trace of the case.
        EXPECT_THAT(GameOverExtension3x5x::ParseMultipliers(list), ElementsAreArray(expected)) << list;
    }
}

TEST(CameraFollower, LeavesTheRigWhenItsLevelEndsAndAStopBeforeAnyStartDoesNothing) {
    TestKolvark game(R"({ "follow": { "kind": "CameraFollower", "fixedCamera": true, "position": [0, 40, 0] } })");
    auto& rig = *Ref(Scene::FindFirst<CameraController>());
    // What steers the camera before the follower; each end below must give the rig back to it.
    CameraController::ICameraUpdater* before = rig.ActiveUpdater();
    // No start has come before this stop, so there is nothing to give back and the updater must
    // stay as it is.
    game.Send("follow", CameraFollowerComponent::kStop);
    EXPECT_EQ(rig.ActiveUpdater(), before);

    // Started twice on purpose: a second start must not take the follower itself for the updater
    // to return to.
    game.Send("follow", CameraFollowerComponent::kStart);
    game.Send("follow", CameraFollowerComponent::kStart);
    auto& follow = game.Get<CameraFollowerComponent::Data>("follow");
    EXPECT_EQ(rig.ActiveUpdater(), &follow.followerCamera);
    follow.End();  // As its level does when it ends; both starts go.
    EXPECT_EQ(rig.ActiveUpdater(), before);

    game.Send("follow", CameraFollowerComponent::kStart);
    EXPECT_EQ(rig.ActiveUpdater(), &follow.followerCamera);
    // Here the level ends by a restart and not by the call above, and the rig must have let go of
    // the follower all the same.
    game.Flow().LevelRestart();
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_NE(rig.ActiveUpdater(), &follow.followerCamera);
}

TEST(FpsTest, ARowStillWorksAfterTheThingsItSwitchesHaveGoneWithTheirLevel) {
    TestKolvark game;
    // Outside the level, as the debug menu stands beside the game.
    auto& screen = static_cast<TestEngine&>(game).Spawn<FpsTest>(R"({ "extends": "templates/ui/canvas",
        "components": { "FpsTest": { "fpsHideShowButton": "Show", "closeButton": "Close",
                                     "enableDisableButtonRef": "Row", "itemParent": "Rows" } },
        "children": { "Show": { "extends": "templates/ui/button" }, "Close": { "extends": "templates/ui/button" },
                      "Row": { "extends": "templates/ui/button", "active": false }, "Rows": {} } })");
    // Fills itemParent with a row for each thing that can be switched, so the rows are gathered
    // only after it.
    screen.Prepare(game.Context());
    std::vector<Ref<Button>> rows;
    for (const Transform* row : screen.itemParent->Children())
        rows.push_back(row->GetSceneObject().GetComponent<Button>());
    ASSERT_GT(rows.size(), 2u);

    // The rows stay, being outside the level, but the things of the level that they switch are
    // gone or replaced.
    game.Flow().LevelRestart();
    game.AwaitMenu<LevelStartMenu>();
    for (const Ref<Button>& row : rows) {
        // Two taps switch each thing off and on again, so both ways are tried and the game is left
        // as it was.
        for (int tap = 0; tap < 2; ++tap) row->onClick();
    }
    screen.CloseAction();
    game.TapToPlay();
    game.RunSeconds(0.5f);
    // The level that followed must play as usual after all the switching.
    EXPECT_TRUE(game.Hand().IsALive());
}

/// Nonsense in every remote value that the level's control, its context, its ads and its screens read.
TEST(RemoteNonsense, LeavesEveryLevelPlayable) {
    const std::vector<std::string> keys{"character_speed",
                                        "character_slow_speed",
                                        "character_turn_speed",
                                        "character_carrying_turn_speed",
                                        "level_rewards",
                                        "enemy_run_away_speeds",
                                        "level_order_2",
                                        "levelset_custom",
                                        "levelset_order",
                                        "levelset_newRandomSystem_enabled",
                                        "hand_status_enabled",
                                        "hand_status_start_level",
                                        "showinter_level",
                                        "interstitial_cooldown",
                                        "interstitial_frequency",
                                        "interstitial_per_level",
                                        "claimBarSystem_multipliers",
                                        "claimBarSystem_speed",
                                        "claimBarSystem_nothanks_delay",
                                        "inter_before_claim",
                                        "debug_menu_enabled",
                                        "debug_menu_password",
                                        "rate_us_after_level",
                                        "rate_us_frequency",
                                        "loading_type",
                                        "gift_x_free_skin",
                                        "try_it_enabled",
                                        "fatality_progression_start_level",
                                        "skin_market_start_level",
                                        "global_health_noThanks_delay",
                                        "mini_market_start_level",
                                        "mini_market_level_period",
                                        "chest_start_level",
                                        "gift_skin_offer_start_level",
                                        "escape_start_level",
                                        "end_seq_start_level"};
    // Text, a list, an object and null where numbers are read, and numbers at or past the ends of
    // the int range: 1e30 fits no integer, and -2147483648 has no positive counterpart in 32 bits.
    for (const char* nonsense : {R"("x;-;,,")", R"(" ")", "-1", "0", "1e30", R"("nan")", "[1]", R"({ "a": 1 })", "null",
                                 "true", R"("999999999999")", "-2147483648"}) {
        Json remote = Json::Object();
        // All keys get the same nonsense at once, so each value costs one game and not one for
        // every key.
        for (const std::string& key : keys) remote.Set(key, Json::Parse(nonsense));
        SCOPED_TRACE(nonsense);
        TestKolvark game(TestKolvark::Options{.level = kBonusLevel, .remote = remote.Dump()});
        // Complaints about the values are expected and taken out here; reads later in the level
        // may add more, which are taken at the end.
        game.TakeErrors("Remote value");
        game.TakeErrors("is dropped");
        game.TapToPlay();
        game.Press();
        game.RunSeconds(1);
        // A speed that became NaN or infinite would show up in the position after a second of
        // running.
        EXPECT_TRUE(std::isfinite(game.Hand().Body().Position().z));
        game.finger.Up();
        // Goes on through the win, the claim screen and the next level to a loss, as the ads and
        // end screens read their values only there.
        game.Game().WinGameDirect();
        game.AwaitMenu<GameOverMenu>();
        game.Tap("NoThanks");
        game.TapToPlay();
        game.Game().LooseGame();
        game.RunSeconds(1);
        // The loss must take the HUD from the top even when the values for the screens after it
        // are useless.
        EXPECT_FALSE(game.Top<GameHud>());
        game.TakeErrors("Remote value");
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
