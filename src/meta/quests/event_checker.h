#pragma once

#include <string>

namespace Varkel {
class AGameContext;
}

namespace Varkel::Kolvark {

struct EventCollection;
struct QuestEvent;

/// The calendar side of the quests: which event runs, on which of its days, and which days have been claimed.
/// All of its state is in the saved progress.
class EventChecker {
public:
    /// Until an event is unlocked, this chooses the first that is enabled and running.
    EventChecker(AGameContext& context, const EventCollection& collection);

    static bool EventIsAvailable(const QuestEvent& event);

    /// Null when the chosen event is not in the document.
    const QuestEvent* Event() const;
    /// Whether an unlock time is stored.
    bool IsEventPurchased() const;
    bool IsThereUnDeliveredReward() const;
    bool AllQuestDaysCompleted() const { return !IsThereUnDeliveredReward(); }
    bool IsThereDailyQuest() const;

    /// Advances at local midnight and with each skipped day. After the last day, unclaimed days come round again.
    int DayIndex() const;
    bool IsDayClaimed(int day) const;

    void Purchase();
    void ClaimDay(int day);
    void SkipDay();

private:
    std::string ClaimedKey(int day) const;
    int CatchUpDay(int wrappedDay) const;
    int FindUnclaimedDay(int wrappedDay) const;

    AGameContext& _context;
    const EventCollection& _collection;
};

}  // namespace Varkel::Kolvark
