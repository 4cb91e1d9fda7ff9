/*
 * Works out the current quest event and its day from values in the saved progress. The constructor
 * stores the index of a running event, and Purchase then fixes that choice by storing an unlock
 * time. DayIndex counts dates since the unlock plus skipped days, and past the last day hands over
 * to the catch-up methods, which look for a day not yet claimed.
 */
#include "meta/quests/event_checker.h"

#include <algorithm>

#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "meta/events/time_picker.h"
#include "meta/quests/quest_documents.h"
#include "meta/store.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {
namespace {

constexpr const char* kUnlockTimeKey = "quest_purchased_time";
constexpr const char* kEventIndexKey = "quest_event_index";
// Holds how many days have been skipped, not the index of a day.
constexpr const char* kSkippedDaysKey = "quest_day_index";
// Belongs with the next key: the wrapped day a catch-up choice was made for, and the day chosen.
constexpr const char* kWrappedDayKey = "quest_day";
constexpr const char* kCatchUpDayKey = "quest_last_day_index";

}  // namespace

EventChecker::EventChecker(AGameContext& context, const EventCollection& collection)
    : _context(context), _collection(collection) {
    if (IsEventPurchased()) return;
    const std::vector<QuestEvent>& events = collection.events;
    const auto running =
        std::ranges::find_if(events, [](const QuestEvent& event) { return event.enabled && EventIsAvailable(event); });
    // If no event is running the old index stays, so Event may return one that is over;
    // IsThereDailyQuest checks the dates again.
    if (running != events.end()) StoreInt(context, kEventIndexKey, static_cast<int>(running - events.begin()));
}

bool EventChecker::EventIsAvailable(const QuestEvent& event) {
    TimePicker start, end;
    start.SetDateTime(event.dateStart);
    end.SetDateTime(event.dateEnd);
    return IsEventRunning(start, end);
}

const QuestEvent* EventChecker::Event() const {
    // A negative index turns into a huge unsigned one and so fails the range check.
    const auto index = static_cast<size_t>(_context.GameProgressValue().GetInt(kEventIndexKey));
    return index < _collection.events.size() ? &_collection.events[index] : nullptr;
}

bool EventChecker::IsEventPurchased() const {
    return !_context.GameProgressValue().GetString(kUnlockTimeKey).empty();
}

bool EventChecker::IsThereUnDeliveredReward() const {
    for (int day = 0; Event() && day < Event()->DayCount(); ++day) {
        if (!IsDayClaimed(day)) return true;
    }
    return false;
}

bool EventChecker::IsThereDailyQuest() const {
    // The first test is true only if there is an event, so the rest may dereference it. A
    // purchased event goes on after its end date.
    return IsThereUnDeliveredReward() && Event()->enabled && (IsEventPurchased() || EventIsAvailable(*Event()));
}

int EventChecker::DayIndex() const {
    const int dayCount = Event() ? Event()->DayCount() : 0;
    if (!IsEventPurchased() || dayCount == 0) return 0;

    const AGameProgress& saved = _context.GameProgressValue();
    const DateTime today = Calendar::Now().Date();
    // Only dates count: an unlock at 23:50 is a day old ten minutes later. A time that cannot be
    // read counts as today.
    const DateTime unlockDay =
        DateTime::TryParseExact(saved.GetString(kUnlockTimeKey), DateTime::kGeneralPattern).value_or(today).Date();
    // The lower bound covers a clock set back before the unlock. In a seven-day event, three days
    // since the unlock plus one skipped give day 4, while a total of 9 wraps to 2 and goes to
    // CatchUpDay.
    const int day = std::max((today - unlockDay).Days() + saved.GetInt(kSkippedDaysKey), 0);
    return day < dayCount ? day : CatchUpDay(day % dayCount);
}

/// The choice is saved so that it holds for the rest of the day, also once that day has been claimed.
int EventChecker::CatchUpDay(int wrappedDay) const {
    AGameProgress& saved = _context.GameProgressValue();
    const int chosen = saved.GetInt(kCatchUpDayKey, -1);
    // The range check matters when the event now has fewer days than when the choice was saved.
    if (wrappedDay == saved.GetInt(kWrappedDayKey, -1) && chosen >= 0 && chosen < Event()->DayCount()) return chosen;

    const int day = FindUnclaimedDay(wrappedDay);
    saved.SetInt(kWrappedDayKey, wrappedDay);
    StoreInt(_context, kCatchUpDayKey, day);
    return day;
}

/// Passes over `wrappedDay` unclaimed days, so that successive dates bring different ones.
int EventChecker::FindUnclaimedDay(int wrappedDay) const {
    const int dayCount = Event()->DayCount();
    std::optional<int> found;
    int remaining = wrappedDay + 1;
    // With days 2 and 4 of five unclaimed, wrapped day 1 visits 1, 2, 3, 4 and gives 4, and
    // wrapped day 2 visits 2, 3, 4, 1, 2 and gives 2. The step limit ends the search when too few
    // days are unclaimed, and the last one found then stands.
    for (int day = wrappedDay, steps = 0; day < dayCount && steps <= dayCount && remaining > 0; ++steps) {
        if (!IsDayClaimed(day)) {
            found = day;
            --remaining;
        }
        day = day == dayCount - 1 ? 1 : day + 1;
    }
    return found.value_or(IsDayClaimed(0) ? wrappedDay : 0);  // Going round the end misses day 0.
}

std::string EventChecker::ClaimedKey(int day) const {
    // Events with the same name share their claims.
    return Event()->eventName + std::to_string(day);
}

bool EventChecker::IsDayClaimed(int day) const {
    return Event() && _context.GameProgressValue().GetBool(ClaimedKey(day));
}

void EventChecker::Purchase() {
    _context.GameProgressValue().SetInt(kSkippedDaysKey, 0);
    // DayIndex reads the time back with this same pattern, so the two must change together.
    StoreString(_context, kUnlockTimeKey, Calendar::Now().ToString(DateTime::kGeneralPattern));
}

void EventChecker::ClaimDay(int day) {
    if (Event()) StoreBool(_context, ClaimedKey(day), true);
}

void EventChecker::SkipDay() {
    // The skipped day stays unclaimed, so catching up can bring it back.
    IncreaseStored(_context, kSkippedDaysKey);
}

}  // namespace Varkel::Kolvark
