/*
 * Checks the rules of the quest event calendar and the counting of watched ads per item, without
 * going through any menu. The event tests move the game's clock or edit the saved progress, then
 * ask a newly made checker what it now sees. What Purchase and ClaimDay do must therefore outlive
 * the checker they were called on.
 */
#include "flow/items/item_set.h"
#include "meta/events/time_picker.h"
#include "meta/items/item_ad_count_tracker.h"
#include "meta/quests/event_checker.h"
#include "meta/quests/quest_documents.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

// Dates go in as text in the pattern of TimePicker, so the checker has to parse them. The days are
// left empty, since only their number matters here.
QuestEvent EventBetween(DateTime start, DateTime end, int days = 3) {
    QuestEvent event;
    event.eventName = "spring";
    event.enabled = true;
    event.dateStart = start.ToString(TimePicker::kPattern);
    event.dateEnd = end.ToString(TimePicker::kPattern);
    event.days.resize(days);
    return event;
}

TEST(QuestEvents, ARunningEventIsOnOfferAtEveryHourOfTheDay) {
    TestGame game;
    struct Case {
        double startHours, endHours;
        bool available;
    };
    // Hours from now to the start and the end. An event with an hour on both sides is on offer;
    // half an hour on either side is not enough. At 13:30, 12:30 to 14:30 passes and 13:00 to
    // 23:30 does not.
    const std::vector<Case> cases{
        {-24.5, 48, true}, {-25, 25, true},   {-72, 24.2, true}, {-1, 1, true},
        {-0.5, 10, false}, {-10, 0.5, false}, {2, 10, false},    {-10, -2, false},
    };
    // The hours next to midnight push the start or end onto another date: at 0:30, one hour back
    // is 23:30 of the day before.
    for (const int hourOfDay : {0, 1, 13, 23}) {
        game.now = DateTime::From(2026, 6, 15, hourOfDay, 30);
        for (const Case& c : cases) {
            const QuestEvent event = EventBetween(game.now.AddHours(c.startHours), game.now.AddHours(c.endHours));
            EXPECT_EQ(EventChecker::EventIsAvailable(event), c.available)
                << hourOfDay << ": " << c.startHours << " to " << c.endHours;
        }
    }
}

struct BoughtEvent : testing::Test {
    BoughtEvent() {
        game.now = DateTime::From(2026, 6, 15, 10, 0);
        events.events.push_back(EventBetween(game.now.AddDays(-2), game.now.AddDays(30)));
    }

    EventChecker Checker() { return EventChecker(game.Context(), events); }

    TestGame game;
    EventCollection events;
};

TEST_F(BoughtEvent, DaysFollowTheCalendarAndAFinishedWeekOffersOnlyAnUnclaimedDay) {
    Checker().Purchase();
    EXPECT_EQ(Checker().DayIndex(), 0);
    game.now = game.now.AddDays(1);
    EXPECT_EQ(Checker().DayIndex(), 1);
    Checker().ClaimDay(1);
    Checker().ClaimDay(2);

    // Past the last day: days 1 and 2 are claimed, so only day 0 is left.
    for (const int later : {4, 5, 7}) {
        // The three days cover 15 to 17 June, so 19, 20 and 22 June all lie past the end.
        game.now = DateTime::From(2026, 6, 15 + later, 9, 0);
        EXPECT_EQ(Checker().DayIndex(), 0) << later;
        EXPECT_FALSE(Checker().IsDayClaimed(Checker().DayIndex()));
    }
}

TEST_F(BoughtEvent, ACalendarSetBackOrAnUnreadableDateGivesTheFirstDay) {
    Checker().Purchase();
    // 10 June is before the purchase and also before the event's start on 13 June. The index stays
    // at 0 and does not go negative.
    game.now = game.now.AddDays(-5);
    EXPECT_EQ(Checker().DayIndex(), 0);
    // 16 June, one day after the purchase: the index follows the calendar again, so the set-back
    // clock left no trace.
    game.now = game.now.AddDays(6);
    EXPECT_EQ(Checker().DayIndex(), 1);

    // The stored form puts the month first, and 15 is no month. Only the day falls back to the
    // first; the purchase itself still stands.
    game.Progress().SetString("quest_purchased_time", "15.06.2026 10:00");  // Another region's way of writing it.
    EXPECT_EQ(Checker().DayIndex(), 0);
    EXPECT_TRUE(Checker().IsEventPurchased());
}

TEST_F(BoughtEvent, TheUnlockTimeIsWrittenTheSameWayWhateverTheRegion) {
    Checker().Purchase();
    EXPECT_EQ(game.Progress().GetString("quest_purchased_time"), "06/15/2026 10:00:00");
}

TEST_F(BoughtEvent, AStoredEventIndexPastTheListMeansNoEvent) {
    Checker().Purchase();
    // The collection holds one event, so 0 is the only valid index.
    game.Progress().SetInt("quest_event_index", 7);
    EXPECT_EQ(Checker().Event(), nullptr);
    EXPECT_FALSE(Checker().IsThereDailyQuest());
    EXPECT_EQ(Checker().DayIndex(), 0);
}

TEST(ItemAdCounts, AddUpAndStopAtTheLargestCount) {
    TestKolvark game;
    auto& tracker = game.Context().GetSceneObject().AddComponent<ItemAdCountTracker>();
    const ItemSet::ItemPath skin{Assets::Load<ItemSet>("items/hand_skins"), 1};
    // Despite its name, the call adds to the count: 1 and then 2 give 3.
    tracker.SetAdCount(skin, 1);
    tracker.SetAdCount(skin, 2);
    EXPECT_EQ(tracker.GetAdCount(skin), 3);
    // 3 plus the largest int would overflow; the count stops at the limit.
    tracker.SetAdCount(skin, std::numeric_limits<int>::max());
    EXPECT_EQ(tracker.GetAdCount(skin), std::numeric_limits<int>::max());
    // The component is added anew after the restart, so the count it returns has to come from what
    // was saved.
    game.Restart();
    auto& again = game.Context().GetSceneObject().AddComponent<ItemAdCountTracker>();
    EXPECT_EQ(again.GetAdCount({Assets::Load<ItemSet>("items/hand_skins"), 1}), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Varkel::Kolvark
