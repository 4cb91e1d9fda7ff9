/*
 * Plays through the daily quests as a player would: unlocking them with ads, finishing and
 * collecting them, refreshing one, claiming the prize and moving on to the next day. The fixture's
 * helpers chain from menu to menu and each waits for the menu it ends on, so they must be called
 * in a matching order: Unlock leaves the quest menu open, and Play needs the start menu. Ad
 * outcomes are scripted before the tap that uses them. Restarts and changes of the clock in
 * between show what is kept in the saved progress.
 */
#include "meta/quests/quest_menu.h"
#include "flow/items/item_set.h"
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/level_start_menu.h"
#include "meta/quests/quest.h"
#include "meta/quests/quest_progress.h"
#include "platform/assets/assets.h"
#include "platform/services/local_ads.h"
#include "platform/services/remote_values.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

using Outcome = LocalAds::Outcome;

/// What the game sends for each quest of the shipped first day, enough to finish any target it draws.
const std::map<std::string, QuestInfo> kFirstDayRecords{
    {"kill_enemies", {"enemy_killed", 1}},
    {"catch_head", {"enemy_catched", 1, "Head"}},
    {"weapon_kills", {"enemy_killed_with_weapon", 1, "Mallet"}},
};

// Walks the ids up to the capacity and skips the gaps, because a skin can be missing from the set
// while later ids stay in use. A name that is not found throws, so a renamed skin stops the test
// at once.
int SkinId(std::string_view name) {
    const ItemSet& skins = *Ref(Assets::Load<ItemSet>("items/hand_skins"));
    for (int id = 0; id < skins.items.Capacity(); ++id) {
        if (skins.items.ContainsKey(id) && skins.items[id].name == name) return id;
    }
    throw ArgumentError(std::string(name));
}

/// A new player on the first level that offers the quests, with the shipped documents and coins for one refresh.
struct QuestPlayer : testing::Test {
    // A refresh costs 100 coins, so 150 pays for one and leaves 50.
    QuestPlayer()
        : game({.levelNumber = 3, .progress = [](AGameProgress& progress) { progress.SetTotalScore(150); }}) {}

    // Looked up at every call, so a test can go on using it after Restart without holding on to an
    // old object.
    QuestProgress& Quests() const { return *Ref(game.Context().questProgress.Get()); }
    // Searches only the quests of the current day and throws for any other id, so callers get a
    // quest or a failed test.
    Quest& QuestNamed(std::string_view id) const {
        for (const Ref<Quest>& quest : Quests().DailyQuests()) {
            if (quest->QuestId() == id) return *quest;
        }
        throw ArgumentError(std::string(id));
    }

    // Expects the start menu to be on its way or already there. The few frames come before the
    // tap, which needs the quest button to be pressable.
    QuestMenu& OpenFromTheStartMenu() {
        game.AwaitMenu<LevelStartMenu>();
        game.RunFrames(3);
        game.Tap("Quests/Button");
        return game.AwaitMenu<QuestMenu>();
    }

    void Close() {
        game.Tap("Panel/Back");
        game.AwaitMenu<LevelStartMenu>();
        game.RunFrames(3);
    }

    // Watches the two ads that the unlock asks for, scripting each one before its tap. The quest
    // menu stays open afterwards.
    void Unlock() {
        OpenFromTheStartMenu();
        for (int ad = 0; ad < 2; ++ad) {
            Engine::Get<LocalAds>().Script(Outcome::Finish);
            game.Tap("Unlock/Watch");
            game.RunSeconds(0.3f);
        }
    }

    /// Plays a level in which each record comes `times` times, and wins it or not.
    void Play(const std::vector<QuestInfo>& records, int times, bool win = true) {
        // Records are reported only once the level is running, as they are tied to that level's
        // outcome.
        game.TapToPlay();
        for (int i = 0; i < times; ++i) {
            for (const QuestInfo& record : records) QuestProgress::Report(game.Player(), record);
        }
        if (!win) {
            game.Game().LooseGame();
            game.AwaitMenu<LevelFailMenu>();
            // A tap on the fail menu leads back to the start menu.
            game.finger.TapAt({270, 700});
            game.AwaitMenu<LevelStartMenu>();
            return;
        }
        game.Win();
        // Declines the offer on the win screen, which is in the way of the start menu.
        game.Tap("NoThanks");
        game.AwaitMenu<LevelStartMenu>();
        game.RunFrames(3);
    }

    // The map is sorted by id, so the records come as catch_head, kill_enemies, weapon_kills and
    // not in the order of the rows.
    std::vector<QuestInfo> FirstDayRecords() const {
        std::vector<QuestInfo> records;
        for (const auto& [id, record] : kFirstDayRecords) records.push_back(record);
        return records;
    }

    TestKolvark game;
};

TEST_F(QuestPlayer, UnlocksWithTwoWatchedAdsAndACancelledOneCountsNothing) {
    OpenFromTheStartMenu();
    EXPECT_TRUE(TestPointer::CanTap("Unlock/Watch"));
    EXPECT_EQ(game.TextOf("Unlock/Text"), "Watch 2 ADS To Enter");
    // Three ads are tried but only the finished one counts, hence 1/2 below.
    for (const Outcome outcome : {Outcome::Skip, Outcome::Fail, Outcome::Finish}) {
        Engine::Get<LocalAds>().Script(outcome);
        game.Tap("Unlock/Watch");
        game.RunSeconds(0.3f);
    }
    EXPECT_EQ(Quests().WatchedRewardedCount(), 1);
    EXPECT_FALSE(Quests().HasUnlockTime());
    EXPECT_EQ(game.TextOf("Watch/Count"), "1/2");

    Engine::Get<LocalAds>().Script(Outcome::Finish);
    game.Tap("Unlock/Watch");
    game.RunSeconds(0.3f);
    EXPECT_TRUE(Quests().HasUnlockTime());
    // Fatal on failure, since the lines below index into the list.
    ASSERT_EQ(Quests().GetQuestCount(), 3);
    // The easiest first.
    EXPECT_EQ(Quests().DailyQuests()[0]->QuestId(), "kill_enemies");
    EXPECT_EQ(Quests().DailyQuests()[2]->QuestId(), "weapon_kills");
    EXPECT_EQ(game.TextOf("Row0/Description"), "Defeat enemies");
    // Sent once for the unlock, not once per ad.
    EXPECT_EQ(game.Events("quest_system_unlocked").size(), 1u);
}

TEST_F(QuestPlayer, FinishesTheDayByPlayingCollectsEachQuestAndClaimsTheHand) {
    Unlock();
    Close();
    // A lost level counts for nothing; a restarted one neither.
    Play(FirstDayRecords(), 40, false);
    // The same 40 rounds finish all three quests in the won level that follows, so the 0 here
    // comes from the loss and not from too few records.
    EXPECT_EQ(QuestNamed("kill_enemies").CurrentCount(), 0);
    Play(FirstDayRecords(), 40);
    for (const auto& [id, record] : kFirstDayRecords) EXPECT_TRUE(QuestNamed(id).IsCompleted()) << id;
    EXPECT_TRUE(TestPointer::CanTap("Quests/Button"));

    OpenFromTheStartMenu();
    // All three targets are reached, yet the text says 0: it counts the quests collected with
    // Done, not those whose target is met.
    EXPECT_EQ(game.TextOf("Progress/Text"), "Completed 0/3");
    game.Tap("Row0/Done");
    game.Tap("Row1/Done");
    // Quitting here keeps what has been collected.
    game.Restart();
    OpenFromTheStartMenu();
    EXPECT_EQ(game.TextOf("Progress/Text"), "Completed 2/3");
    EXPECT_EQ(game.TextOf("Row0/Bar/Text"), "Completed");
    // The third collection completes the day and sends its event, once, although the first two
    // were collected before the restart.
    game.Tap("Row2/Done");
    EXPECT_EQ(game.Events("quest_all_completed").size(), 1u);

    game.Tap("Top/Claim");
    // Looked up by name, so the test does not depend on the skin's place in the set.
    const int encore = SkinId("Encore");
    const ItemSetData& skins = game.Progress().GetItemSet(*Ref(Assets::Load<ItemSet>("items/hand_skins")));
    EXPECT_TRUE(skins.HasItem(encore));
    // Claiming the prize also puts it on; owning it would not be enough here.
    EXPECT_EQ(skins.EquippedItem(), encore);
    EXPECT_TRUE(Quests().IsDailyRewardClaimed());
    EXPECT_EQ(Quests().GetAllRewards().size(), 5u);
    for (const ItemSet::ItemPath& reward : Quests().GetAllRewards()) EXPECT_TRUE(reward.set) << "a reward is missing";
    EXPECT_FALSE(TestPointer::CanTap("NextDay")) << "the prize is shown first";
    // Gives the prize time to be shown, after which the button can be pressed.
    game.RunSeconds(3);
    EXPECT_TRUE(TestPointer::CanTap("NextDay"));
    Close();

    // The next morning brings the second day with fresh quests.
    game.now = game.now.AddDays(1);
    OpenFromTheStartMenu();
    EXPECT_EQ(Quests().DayIndex(), 1);
    EXPECT_EQ(Quests().DailyQuests()[0]->QuestId(), "play_levels");
    EXPECT_EQ(Quests().DailyQuests()[0]->CurrentCount(), 0);
    EXPECT_EQ(game.TextOf("Progress/Text"), "Completed 0/3");
}

TEST_F(QuestPlayer, RefreshesOnceWithCoinsThenWithAnAdAndNeverChargesWithoutANewQuest) {
    Unlock();
    const std::string first = Quests().DailyQuests()[0]->QuestId();
    const float target = Quests().DailyQuests()[0]->TotalCount();

    // Opens the row's panel, which shows the price and how many paid refreshes the slot has left.
    game.Tap("Row0/Refresh");
    EXPECT_EQ(game.TextOf("Row0/Panel/Pay/Price"), "100");
    EXPECT_EQ(game.TextOf("Row0/Panel/Pay/Circle/Left"), "1");
    game.Tap("Row0/Panel/Pay");
    EXPECT_EQ(game.Progress().TotalScore(), 50);
    // Bound to the quest object and not to the slot, so it still names the paid substitute after
    // the ad has put another quest in row 0.
    const Quest& paid = *Quests().DailyQuests()[0];
    EXPECT_NE(paid.QuestId(), first);
    // A substitute has the difficulty of the quest it replaces, so the row order from easy to hard
    // survives.
    EXPECT_EQ(paid.difficulty, Quest::Difficulty::Easy);
    EXPECT_EQ(paid.TotalCount(), paid.SaveTotalCount()) << "the target shown is the one stored";
    EXPECT_EQ(game.TextOf("Row0/Description"), paid.QuestDescription());

    // Coins are left, but the slot's paid refresh is used up: an ad, and a skipped one changes nothing.
    game.Tap("Row0/Refresh");
    Engine::Get<LocalAds>().Script(Outcome::Skip);
    // The same button now starts an ad, where it took coins before.
    game.Tap("Row0/Panel/Pay");
    game.RunSeconds(0.3f);
    EXPECT_EQ(Quests().DailyQuests()[0]->QuestId(), paid.QuestId());
    Engine::Get<LocalAds>().Script(Outcome::Finish);
    game.Tap("Row0/Panel/Pay");
    game.RunSeconds(0.3f);
    // A copy, because it is compared after the restart.
    const std::string byAd = Quests().DailyQuests()[0]->QuestId();
    EXPECT_NE(byAd, paid.QuestId());
    EXPECT_EQ(game.Progress().TotalScore(), 50);

    // The refreshed slots come back after quitting.
    game.Restart();
    OpenFromTheStartMenu();
    EXPECT_EQ(Quests().DailyQuests()[0]->QuestId(), byAd);
    (void)target;
}

TEST_F(QuestPlayer, SkipsADayWithTwoAdsAndACalendarSetBackKeepsTheDay) {
    Unlock();
    // Fills the targets directly, as playing is not the point here. Each quest must still be
    // collected by its own Done below before the prize can be claimed.
    Quests().CompleteAllQuests();
    Close();
    OpenFromTheStartMenu();
    for (int row = 0; row < 3; ++row) game.Tap(fmt::format("Row{}/Done", row));
    game.Tap("Top/Claim");
    game.RunSeconds(0.5f);
    // The skipped ad in the middle neither counts nor cancels the first one, so the third try
    // makes two.
    for (const Outcome outcome : {Outcome::Finish, Outcome::Skip, Outcome::Finish}) {
        Engine::Get<LocalAds>().Script(outcome);
        game.Tap("NextDay");
        game.RunSeconds(0.3f);
    }
    // The clock has not moved, so the new day comes from the ads alone.
    EXPECT_EQ(Quests().DayIndex(), 1);
    // The count starts again from zero, so the next skip costs two full ads too.
    EXPECT_EQ(game.Progress().GetInt(QuestMenu::save_next_day_rewarded_count), 0);
    EXPECT_EQ(game.TextOf("Progress/Text"), "Completed 0/3");

    // Set back before the unlock: still an event day, and its quests are whole.
    game.now = game.now.AddDays(-3);
    // Closing and opening again makes the menu show the changed date.
    Close();
    OpenFromTheStartMenu();
    EXPECT_EQ(Quests().DayIndex(), 0);
    EXPECT_EQ(Quests().GetQuestCount(), 3);
    EXPECT_TRUE(TestPointer::CanTap("NextDay")) << "the first day's prize is already won";
}

TEST(QuestButton, ShowsFromTheThirdLevelAndOpensTheLockedQuestsByItselfOnce) {
    {
        // The block ends this game before the second one boots.
        TestKolvark early({.levelNumber = 2});
        early.AwaitMenu<LevelStartMenu>();
        early.RunFrames(3);
        EXPECT_FALSE(TestPointer::CanTap("Quests/Button"));
    }
    // The shipped event never opens by itself; this one does after two openings.
    const auto forceLanding = [] {
        // Edits the shipped document in place before the boot, so everything else in the event
        // stays as shipped. It relies on the value being there, as the result of FindString is
        // used unchecked.
        RemoteValues& remote = Engine::Get<RemoteValues>();
        std::string events = *remote.FindString("quest_events");
        // The number may be written with or without a space after the colon. If neither form
        // matched, the document would stay unchanged and the check of forceLanding below would
        // stop the test.
        for (const std::string_view shipped : {"\"forceLanding\":0", "\"forceLanding\": 0"}) {
            if (const size_t at = events.find(shipped); at != std::string::npos)
                events.replace(at, shipped.size(), "\"forceLanding\":2");
        }
        remote.Set("quest_events", Json::Parse(events));
    };
    TestKolvark game({.levelNumber = 3, .beforeBoot = forceLanding});
    game.AwaitMenu<LevelStartMenu>();
    game.RunFrames(3);
    EXPECT_TRUE(TestPointer::CanTap("Quests/Button"));
    ASSERT_EQ(game.Context().questProgress->Event().forceLanding, 2);
    EXPECT_FALSE(TestPointer::CanTap("Quests/Strip")) << "no strip while locked";
    int losses = 0;
    // Each loss leads back to the start menu, where the quests may open by themselves. The limit
    // of 6 keeps the loop from running forever if they never do.
    while (!game.Top<QuestMenu>() && losses < 6) {
        game.TapToPlay();
        game.Game().LooseGame();
        game.AwaitMenu<LevelFailMenu>();
        game.finger.TapAt({270, 700});
        // Settles and does not wait for the start menu, since the quest menu may already be on top
        // of it.
        game.Settle();
        game.RunFrames(3);
        game.Settle();
        ++losses;
    }
    ASSERT_TRUE(game.Top<QuestMenu>());
    EXPECT_LE(losses, 3);
    const std::vector<Json> openings = game.Events("event_screen_opened");
    ASSERT_EQ(openings.size(), 1u);
    // The event says what opened the screen, which tells this opening from one by the button.
    EXPECT_NE(openings[0].Dump().find("force_landing"), std::string::npos) << openings[0].Dump();

    game.Tap("Panel/Back");
    // Three more losses are as many as the first opening was allowed, so a second one would have
    // had time to show up.
    for (int loss = 0; loss < 3; ++loss) {
        game.AwaitMenu<LevelStartMenu>();
        game.TapToPlay();
        game.Game().LooseGame();
        game.AwaitMenu<LevelFailMenu>();
        game.finger.TapAt({270, 700});
    }
    game.AwaitMenu<LevelStartMenu>();
    game.RunFrames(3);
    EXPECT_EQ(game.Events("event_screen_opened").size(), 1u);
}

}  // namespace
}  // namespace Varkel::Kolvark
