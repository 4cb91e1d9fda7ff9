#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/object.h"

namespace Varkel::Kolvark {

class Quest;

/// One day of a quest event.
struct DailyQuest {
    VARKEL_RECORD(DailyQuest);

    /// Quest ids, separated by commas.
    std::string quests;
    /// The name of the item to win.
    std::string reward;

    /// The quests of `catalogue` that this day names, the easiest first.
    std::vector<Ref<Quest>> GetQuests(const std::vector<Ref<Quest>>& catalogue) const;
};

/// A run of days, each with its quests and its reward.
struct QuestEvent {
    VARKEL_RECORD(QuestEvent);

    /// Also the prefix of the saved keys of its days.
    std::string eventName;
    bool enabled = false;
    /// Ads to watch to unlock the event.
    int activationCount = 0;
    /// How many are given of a reward that is a weapon.
    int weaponCount = 0;
    /// Ads to watch to skip to the next day.
    int nextDayActivationCount = 0;
    /// How often one slot can be refreshed with coins, and the price of that.
    int refreshCountWithMoney = 0;
    int refreshMoney = 0;
    /// The number of the first level that shows the quest button.
    int startLevel = 0;
    /// After this many openings of the start menu the quest menu opens by itself; 0 for never.
    int forceLanding = 0;
    /// As `TimePicker::kPattern`.
    std::string dateStart;
    std::string dateEnd;
    std::vector<DailyQuest> days;

    int DayCount() const { return static_cast<int>(days.size()); }
};

/// The events, in order of priority.
struct EventCollection {
    VARKEL_RECORD(EventCollection);

    std::vector<QuestEvent> events;
};

/// Which quests are in use, with their texts and the bounds of their targets.
struct QuestRanges {
    VARKEL_RECORD(QuestRanges);

    struct QuestInfo {
        VARKEL_RECORD(QuestInfo);

        std::string questID;
        std::string description;
        int minRange = 0;
        int maxRange = 0;
    };

    std::vector<QuestInfo> quests;
};

/// The two documents as remote configuration gives them. One that is absent, empty or unreadable is none.
class QuestRemoteConfig {
    VARKEL_RECORD(QuestRemoteConfig);

    std::string remote_questEvents;
    std::string remote_questRanges;

    void ReadRemote();
    const std::optional<EventCollection>& Collection() const { return _collection; }
    const std::optional<QuestRanges>& GetQuestRanges() const { return _questRanges; }
    /// Empty without a document.
    std::vector<QuestEvent> QuestEvents() const { return _collection.value_or(EventCollection()).events; }

private:
    std::optional<EventCollection> _collection;
    std::optional<QuestRanges> _questRanges;
};

}  // namespace Varkel::Kolvark
