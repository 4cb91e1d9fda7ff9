#pragma once

#include <optional>
#include <vector>

#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "meta/quests/event_checker.h"
#include "meta/quests/quest_documents.h"
#include "meta/quests/quest_info.h"
#include "platform/base/date_time.h"

namespace Varkel {
class ItemGroupData;
}

namespace Varkel::Kolvark {

/// The daily quests: builds each day's list, counts what happens in play towards it and pays the day's reward.
/// To "purchase" an event is to unlock it by watching ads.
class QuestProgress : public Behaviour, public IGameContextExtension {
    VARKEL_TYPE(QuestProgress, Behaviour);

    using RemoteConfig = QuestRemoteConfig;
    using Quests = std::vector<Ref<Quest>>;

    /// The saved count of ads watched towards the unlock.
    static constexpr const char* kRewardedCountKey = "quests_rewarded_count";

    /// The catalogue. Each `Init` cuts it down to the quests that the ranges name.
    Quests allQuests;
    RemoteConfig remoteConfig;
    /// In force unless there are remote ones.
    EventCollection eventCollection;
    QuestRanges questRanges;
    /// Its first rule set lists the rewards: skins by its first rule, weapons by its second.
    Ref<ItemGroupData> itemSelector;
    Varkel::Event<> OnQuestSystemActivated;

    /// The service of the player's context; null for a level played without one.
    static QuestProgress* Get(const BaseLevelPlayer& player);
    /// `UpdateQuests` and `UpdateQuestsImmediately` on that service, if there is one.
    static void Report(BaseLevelPlayer& player, QuestInfo info);
    static void ReportImmediately(const BaseLevelPlayer& player, const QuestInfo& info);

    /// Builds the day afresh from the saved progress and the calendar.
    void Init(AGameContext& context) override;
    void ApplyRemoteVariables();

    /// Queues `info`, which counts if the running level is won.
    void UpdateQuests(QuestInfo info);
    void UpdateQuestsImmediately(const QuestInfo& info);
    void OnLevelFinished(BaseLevelPlayer& player, const BaseLevelPlayer::LevelFinishParams& params);
    const std::vector<QuestInfo>& PendingQuestInfos() const { return _pendingQuestInfos; }

    bool HasEvent() const { return _eventChecker && _eventChecker->Event(); }
    /// Without an event this is a blank one, not enabled and with no days.
    const QuestEvent& Event() const;
    int StartLevel() const { return Event().startLevel; }
    int GetAdCount() const { return Event().activationCount; }
    int GetNextDayAdCount() const { return Event().nextDayActivationCount; }
    int RefreshCountWithMoney() const { return Event().refreshCountWithMoney; }
    int RefreshMoney() const { return Event().refreshMoney; }

    int DayIndex() const { return _eventChecker->DayIndex(); }
    bool IsDailyQuestReady() const { return _eventChecker && _eventChecker->IsThereDailyQuest(); }
    bool AllQuestDaysCompleted() const { return _eventChecker->AllQuestDaysCompleted(); }
    /// Whether enough ads have been watched.
    bool IsEventPurchased() const { return WatchedRewardedCount() >= GetAdCount(); }
    /// Whether `PurchaseQuestEvent` has been called, in this run or an earlier one.
    bool HasUnlockTime() const { return _eventChecker && _eventChecker->IsEventPurchased(); }
    int WatchedRewardedCount() const;
    /// Until the next local midnight.
    static TimeSpan RemainingTime();
    void PurchaseQuestEvent();
    void GoToNextDay();

    /// In display order.
    const Quests& DailyQuests() const { return _currentQuests; }
    int GetQuestCount() const { return static_cast<int>(_currentQuests.size()); }
    /// Those that have been collected.
    int GetNumberOfQuestsDone() const;
    /// Whether a quest is completed and waits to be collected.
    bool IsThereAnyCompletedTask() const;
    bool CanReplaceQuest(const Quest& quest) const;
    /// Puts another kind of quest, as hard as `quest`, in its slot. Returns `quest` itself when there is none.
    Quest& ReplaceQuest(Quest& quest);
    void CompleteAllQuests();
    void QuestCompleted(Quest&) {}

    /// A path without a set when no item has the reward's name.
    ItemSet::ItemPath GetDailyReward() const;
    std::vector<ItemSet::ItemPath> GetAllRewards() const;
    /// Whether the player has the day's item or, of a weapon, ever had it.
    bool HasReward() const;
    bool IsDailyRewardClaimed() const { return _eventChecker->IsDayClaimed(DayIndex()); }
    /// The day counts as claimed even when its item does not exist.
    void ClaimDailyReward();

    // Saved values. All but `IsAnyItemUnlocked` start again each day.
    int ReplaceCount() const;
    void SetReplaceCount(int count);
    int ReplaceCountWithoutReset() const;
    void SetReplaceCountWithoutReset(int count);
    int NumberOfCompletedTaskDaily() const;
    void SetNumberOfCompletedTaskDaily(int count);
    /// Whether a skin has been won.
    bool IsAnyItemUnlocked() const;
    void SetIsAnyItemUnlocked(bool unlocked);
    /// "slot:id" for each refresh, separated by commas.
    std::string DailyRefreshedQuests() const;
    void SetDailyRefreshedQuests(const std::string& pairs);

private:
    AGameProgress& Saved() const { return _context->GameProgressValue(); }
    BaseLevelPlayer* CurrentPlayer() const;

    void ApplyRanges();
    void ResetQuestsIfNecessary();
    void ResetAllQuests();
    void InitializeQuests();
    void BringBackRefreshedQuests();
    Quest* FindCompletableSubstitute(const Quest& quest);
    void Queue(BaseLevelPlayer& player, QuestInfo info);
    void DropInfosOfOtherSessions(const BaseLevelPlayer& player);

    ItemSet::ItemPath GetReward(const DailyQuest& dailyQuest) const;
    bool IsOfRule(const ItemSet::ItemPath& reward, size_t rule) const;

    Quests _currentQuests;
    Ref<AGameContext> _context;
    std::vector<QuestInfo> _pendingQuestInfos;
    /// The play of a level that the pending infos belong to.
    std::uint32_t _pendingSession = 0;
    std::optional<EventChecker> _eventChecker;
};

}  // namespace Varkel::Kolvark
