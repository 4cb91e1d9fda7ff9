/*
 * Checks the quest logic behind the menu: how remote documents and saved progress are read, which
 * records count, and what a refresh changes or leaves alone. Most tests start from a save in which
 * the quests are already unlocked and call Init on the progress themselves, which reads documents
 * and save again without opening a menu. Others go through the start menu or a played level. After
 * a restart the quests are fetched again from the game.
 */
#include "flow/menus/level_start_menu.h"
#include "meta/events/special_event.h"
#include "meta/quests/quest.h"
#include "meta/quests/quest_menu.h"
#include "meta/quests/quest_progress.h"
#include "platform/services/local_ads.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// A player who unlocked the quests this morning (tests begin at noon on 15 June 2026), on the third level, with what
/// else a test asks of the saved progress.
TestKolvark::Options Unlocked(std::string remote = "{}", std::function<void(AGameProgress&)> more = {}) {
    // Two watched ads and a purchase time three hours back make the quests unlocked on their first
    // day; 500 coins cover several refreshes at 100. The extra function runs last, so a test can
    // override any of these values, and an empty one is skipped.
    return {.levelNumber = 3, .remote = std::move(remote), .progress = [more](AGameProgress& progress) {
                progress.SetInt("quests_rewarded_count", 2);
                progress.SetString("quest_purchased_time", "06/15/2026 09:00:00");
                progress.SetTotalScore(500);
                if (more) more(progress);
            }};
}

QuestProgress& QuestsOf(const TestKolvark& game) {
    return *Ref(game.Context().questProgress.Get());
}

// The ids in slot order, so an index here is also the row in the menu.
std::vector<std::string> Ids(const QuestProgress& quests) {
    std::vector<std::string> ids;
    for (const Ref<Quest>& quest : quests.DailyQuests()) ids.push_back(quest->QuestId());
    return ids;
}

QuestMenu& OpenQuests(TestKolvark& game) {
    game.AwaitMenu<LevelStartMenu>();
    game.RunFrames(3);
    game.Tap("Quests/Button");
    return game.AwaitMenu<QuestMenu>();
}

TEST(QuestService, UnreadableRemoteDocumentsCountAsMissing) {
    // The outer JSON is valid; the two documents are strings inside it, and each breaks off before
    // its brackets close. Only reading the inner text can fail.
    TestKolvark game(Unlocked(R"({ "quest_events": "{\"events\": [", "quest_ranges": "[1, 2" })"));
    QuestProgress& quests = QuestsOf(game);
    quests.Init(game.Context());
    // The shipped event takes the place of the broken one, and with it the three quests of its
    // day.
    EXPECT_EQ(quests.Event().eventName, "daily_rush");
    EXPECT_EQ(quests.GetQuestCount(), 3);
    EXPECT_GE(game.TakeErrors("\"quest_events\" is ignored"), 1);
    EXPECT_GE(game.TakeErrors("\"quest_ranges\" is ignored"), 1);
}

TEST(QuestService, AStoredEventOrSlotThatTheDocumentsNoLongerHaveIsLeftOut) {
    TestKolvark game(Unlocked("{}", [](AGameProgress& progress) {
        // The same day as the test's clock, so the stored slots below belong to the current day.
        progress.SetString("dq_last_quest_day", "06/15/2026");
        progress.SetString("daily_refreshed_quests",
                           "9:earn_coins,x:earn_coins,1,0:nothing,0:earn_coins,-1:play_levels");
    }));
    QuestProgress& quests = QuestsOf(game);
    quests.Init(game.Context());
    // Only 0:earn_coins is usable and replaces the first quest. Slots 9 and -1 do not exist, x is
    // no number, 1 names no quest and 0:nothing names an unknown one. Slots 1 and 2 keep the day's
    // own quests.
    EXPECT_EQ(Ids(quests), (std::vector<std::string>{"earn_coins", "catch_head", "weapon_kills"}));

    game.Progress().SetInt("quest_event_index", 4);
    quests.Init(game.Context());
    EXPECT_FALSE(quests.HasEvent());
    EXPECT_FALSE(quests.IsDailyQuestReady());
    // Without an event the menu must still open; the helper waits for it.
    OpenQuests(game);
}

TEST(QuestService, RecordsOfALevelLeftByARestartDoNotCountAtTheNextWin) {
    TestKolvark game(Unlocked());
    game.TapToPlay();
    // Five kills that are never won. If they survived the restart, the count at the end would be 6
    // and not 1.
    for (int i = 0; i < 5; ++i) QuestProgress::Report(game.Player(), {"enemy_killed", 1});
    game.Tap("Settings");
    game.Tap("Panel/Restart");
    game.AwaitMenu<LevelStartMenu>();
    game.TapToPlay();
    QuestProgress::Report(game.Player(), {"enemy_killed", 1});
    game.Win();
    const Quest& kills = *QuestsOf(game).DailyQuests().at(0);
    // Fatal, since the count below means nothing for another quest.
    ASSERT_EQ(kills.QuestId(), "kill_enemies");
    EXPECT_EQ(kills.CurrentCount(), 1);
}

TEST(QuestService, APaidRefreshWithoutASubstituteKeepsTheCoins) {
    // The ranges name only the day's own quests, so no other kind of any difficulty is left.
    const std::string ranges =
        R"({ "quest_ranges": "{\"quests\": [{\"questID\": \"kill_enemies\", \"description\": \"Defeat\", \"minRange\": 3, \"maxRange\": 3}, {\"questID\": \"catch_head\", \"description\": \"Grab\", \"minRange\": 3, \"maxRange\": 3}, {\"questID\": \"weapon_kills\", \"description\": \"Weapons\", \"minRange\": 3, \"maxRange\": 3}]}" })";
    TestKolvark game(Unlocked(ranges));
    OpenQuests(game);
    game.Tap("Row0/Refresh");
    // 500 coins cover the price, so only the missing substitute can stop the refresh.
    game.Tap("Row0/Panel/Pay");
    EXPECT_EQ(game.Progress().TotalScore(), 500);
    EXPECT_EQ(Ids(QuestsOf(game))[0], "kill_enemies");
    EXPECT_TRUE(game.Events("quest_refresh_with_coins").empty());
    // The failed try does not use up the slot's paid refresh either.
    EXPECT_EQ(QuestsOf(game).ReplaceCountWithoutReset(), 0);
}

TEST(QuestService, ARefreshedQuestKeepsTheTargetItShowsAndAFinishedOneStaysFinished) {
    TestKolvark game(Unlocked());
    QuestProgress& quests = QuestsOf(game);
    quests.Init(game.Context());
    Quest& substitute = quests.ReplaceQuest(*quests.DailyQuests().at(0));
    // Id and target are copied, as the restart replaces the quest they come from.
    const std::string id = substitute.QuestId();
    const float shown = substitute.TotalCount();
    substitute.SetCurrentCount(shown);
    EXPECT_TRUE(substitute.IsCompleted());
    game.Restart();
    QuestProgress& again = QuestsOf(game);
    again.Init(game.Context());
    const Quest& restored = *again.DailyQuests().at(0);
    EXPECT_EQ(restored.QuestId(), id);
    // A target drawn again would hardly match, so this shows that it was stored with the slot.
    EXPECT_EQ(restored.TotalCount(), shown);
    EXPECT_TRUE(restored.IsCompleted());
}

TEST(QuestService, TheRealGameFeedsEveryShippedKind) {
    TestKolvark game(Unlocked());
    QuestProgress& quests = QuestsOf(game);
    quests.Init(game.Context());
    // What the game sends in play, by the identifiers its senders use.
    const std::vector<QuestInfo> sent{
        {"level_started", 1},
        {"earn_money", 40},
        {"enemy_killed", 1},
        {"enemy_catched", 1, "Head"},
        {"enemy_catched", 1, "Leg"},
        {"enemy_killed_with_weapon", 1, "Mallet"},
        {"mud_enemy", 1},
        {"AnObjectIsBroken", 1, "crate"},
        {"fat_used", 1, "TableSaw"},
        {"claim3x_button", 1},
        {"claim_skin", 1},
        {"quest_rotate_on_shop", 1},
    };
    // Goes through all quests and not just the three of the day.
    for (const Ref<Quest>& quest : quests.allQuests) {
        quest->Init(game.Context());
        quest->ResetProgress();
        // The second Init starts the quest from the cleared progress.
        quest->Init(game.Context());
        // Each quest is given every record and has to pick out its own by identifier and, where
        // there is one, by name.
        for (const QuestInfo& info : sent) quest->UpdateQuestProgress(info);
        EXPECT_GT(quest->CurrentCount(), 0) << quest->QuestId() << " is fed by nothing the game sends";
    }
    // A new kind of quest has to be added here on purpose, along with a record that feeds it.
    EXPECT_EQ(quests.allQuests.size(), 12u);
}

TEST(QuestService, TheSpecialEventIsOnOfferAtEveryHourAsTheQuestEventIs) {
    TestKolvark game;
    SpecialEvent& event = game.Add<SpecialEvent>();
    for (const int hour : {0, 6, 23}) {
        game.now = DateTime::From(2026, 6, 15, hour, 30);
        event.eventStartTime.SetDateTime(game.now.AddHours(-49.5).ToString(TimePicker::kPattern));
        event.eventEndTime.SetDateTime(game.now.AddHours(24.2).ToString(TimePicker::kPattern));
        EXPECT_TRUE(event.IsEventAvailable()) << hour;
        // Half an hour before the end the event is off, the same limit the quest event has. At
        // 23:30 that end is already on the next date.
        event.eventEndTime.SetDateTime(game.now.AddHours(0.5).ToString(TimePicker::kPattern));
        EXPECT_FALSE(event.IsEventAvailable()) << hour;
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
