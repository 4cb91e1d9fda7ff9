#pragma once

#include <string>
#include <vector>

#include "control/ads/rewarded_button.h"
#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/menus/base_menu.h"
#include "platform/base/date_time.h"

namespace Varkel {
class Image;
class UIItem;
}  // namespace Varkel

namespace Varkel::Kolvark {

class ItemUI3DSimulator;
class QuestMenuItem;
class QuestProgress;

/// The daily quests: first the ads that unlock the event, then the day's quests and its reward.
class QuestMenu : public BaseMenu {
    VARKEL_TYPE(QuestMenu, BaseMenu);

    /// The last three are splashes over the quests, and fade by themselves.
    enum Page { QUESTS_UNLOCK_PAGE, QUESTS_PAGE, QUESTS_UNLOCKED_SPLASH_PAGE, ITEM_UNLOCKED_PAGE, QUESTS_CONGRATS };
    /// The states of `topButton`, and its button in each.
    enum TopButton { completedIndex, claimIndex, nextDayIndex };

    static constexpr const char* save_next_day_rewarded_count = "quests_next_day_rewarded_count";

    struct Pages {
        VARKEL_RECORD(Pages);

        std::vector<Ref<RectTransform>> rects;

        void EnablePage(int page, bool disableOthers) const;
    };

    /// Names of analytics events; an empty one sends nothing.
    struct Analytics {
        VARKEL_RECORD(Analytics);

        std::string questMenuClosed;
        std::string rwButtonClicked, rwButtonImpression, rwButtonCompleted, rwButtonSkipped;
        std::string refreshButtonClickedWithAd, refreshButtonImpression, refreshButtonCompleted, refreshButtonSkipped;
        std::string questRefreshed, refreshButtonClickedWithMoney;
        std::string nextDayButtonClicked, nextDayButtonImpression, nextDayButtonCompleted, nextDayButtonSkipped;
        std::string questSystemUnlocked, allQuestCompleted, itemEquipped, itemUnlocked;
    };

    Ref<Button> backButton;
    Pages pages;
    /// Its first child is `sampleQuestItem`, of which the rows are copies.
    Ref<RectTransform> questContentRoot;
    Ref<QuestMenuItem> sampleQuestItem;
    std::vector<Ref<QuestMenuItem>> questMenuItems;
    /// The opener closes the menu on this.
    Event<QuestMenu&> backButtonAction;
    /// Unlocks the event.
    RewardedButton rewardedButton;
    Analytics analytics;
    /// Must be among the menu's extensions.
    Ref<ItemUI3DSimulator> handUISimulator;
    Ref<RectTransform> handSpawnParent;
    /// Rich labels: the progress and the claim. Image: the progress bar.
    Ref<UIItem> topButton;
    Ref<Image> rewardImage;
    /// Counts down to midnight.
    Ref<Label> remainingTime;
    Ref<RewardedButtonAdapter> nextDayButton;
    Ref<Label> topButtonText;
    Ref<Label> watchAdsCountText;
    std::string CompleteQuestString = "Complete all missions to claim your reward!";
    std::string WatchAdString = "Watch ads and refresh daily missions early!";
    std::string ClaimRewardString = "Use the claim button and get your reward!";

    AGameContext& Context() const;
    QuestProgress& GetQuestProgress() const;
    /// Saved counts of the ads watched towards the unlock, and towards the next skipped day.
    int RewardedCount() const;
    void SetRewardedCount(int count);
    int NextDayRewardedCount() const;
    void SetNextDayRewardedCount(int count);
    bool IsEventUnlocked() const;

    void Prepare() override;

    void BackButtonAction();
    void UnlockButtonAction();
    void ClaimItemAction(UIItem& item, int buttonIndex);
    void NextDayAction(UIItem& item, int buttonIndex);

    void InitQuestSystem();
    void PrepareUnlockQuestsButton();
    void PrepareNextDayButton();
    void CreateQuests();
    void CreateReward();
    void UpdateTopButtonVisual();
    void CompletePurchase();
    void DoneButtonClicked();
    /// Closes any row's refresh panel, and redraws the extensions.
    void ClearQuestItems();
    void ClearQuestContent();

    /// The event's theme and day, as analytics parameters.
    AGameContext::AnalyticsParameters ThemeAndDay() const;

private:
    void StartCountdown();
    void TickCountdown();
    void CongratulateAndClose();

    Ref<QuestProgress> _questProgress;
    ItemSet::ItemPath _dailyReward;
    /// The date whose quests are shown.
    DateTime _shownDate;
    RoutineManager::Routine _countdown;
    RoutineManager::Routine _farewell;
};

}  // namespace Varkel::Kolvark
