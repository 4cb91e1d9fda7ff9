/*
 * Runs the quest menu: a page that unlocks the event for watched ads, a page with the day's
 * quests, reward and countdown, and screens laid over it. `Prepare` chooses the page from the
 * state in `QuestProgress`, and `InitQuestSystem` builds the quest page, again after a purchase, a
 * skip to the next day or a change of date. Ad results arrive in callbacks that save the raised
 * count before comparing it with the number required. Leaving goes through `BackButtonAction`,
 * which stops the timers and then tells whoever opened the menu.
 */
#include "meta/quests/quest_menu.h"

#include <algorithm>

#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "meta/menu_tools.h"
#include "meta/previews/item_ui_3d_simulator.h"
#include "meta/quests/quest.h"
#include "meta/quests/quest_menu_item.h"
#include "meta/quests/quest_progress.h"
#include "meta/store.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

using ButtonState = RewardedButton::ButtonState;
using ClaimResult = AGameContext::ClaimResult;

// Used twice after the last claim: once before the congratulations and once before the menu
// closes, 6.6 seconds in all.
constexpr float kSplashSeconds = 3.3f;

}  // namespace

VARKEL_FIELDS(QuestMenu, backButton, pages, questContentRoot, sampleQuestItem, rewardedButton, analytics,
              handUISimulator, handSpawnParent, topButton, rewardImage, remainingTime, nextDayButton, topButtonText,
              watchAdsCountText, CompleteQuestString, WatchAdString, ClaimRewardString);
VARKEL_FIELDS(QuestMenu::Pages, rects);
VARKEL_FIELDS(QuestMenu::Analytics, questMenuClosed, rwButtonClicked, rwButtonImpression, rwButtonCompleted,
              rwButtonSkipped, refreshButtonClickedWithAd, refreshButtonImpression, refreshButtonCompleted,
              refreshButtonSkipped, questRefreshed, refreshButtonClickedWithMoney, nextDayButtonClicked,
              nextDayButtonImpression, nextDayButtonCompleted, nextDayButtonSkipped, questSystemUnlocked,
              allQuestCompleted, itemEquipped, itemUnlocked);

// Without `disableOthers` the page is added to those already showing, which is how the splash, the
// unlocked item and the congratulations lie over the quests.
void QuestMenu::Pages::EnablePage(int page, bool disableOthers) const {
    if (disableOthers) {
        for (const Ref<RectTransform>& rect : rects) SetShown(*rect, false);
    }
    SetShown(*rects.at(page), true);
}

AGameContext& QuestMenu::Context() const {
    return Flow().Context();
}

QuestProgress& QuestMenu::GetQuestProgress() const {
    return *_questProgress;
}

int QuestMenu::RewardedCount() const {
    return _questProgress->WatchedRewardedCount();
}

void QuestMenu::SetRewardedCount(int count) {
    // Written under the key of `QuestProgress` because `RewardedCount` reads the value back
    // through that class.
    StoreInt(Context(), QuestProgress::kRewardedCountKey, count);
}

int QuestMenu::NextDayRewardedCount() const {
    return Context().GameProgressValue().GetInt(save_next_day_rewarded_count);
}

void QuestMenu::SetNextDayRewardedCount(int count) {
    StoreInt(Context(), save_next_day_rewarded_count, count);
}

bool QuestMenu::IsEventUnlocked() const {
    return _questProgress->IsEventPurchased();
}

AGameContext::AnalyticsParameters QuestMenu::ThemeAndDay() const {
    // The index starts at 0, while analytics count days from 1: index 0 is reported as day 1.
    return {{"event_theme", _questProgress->Event().eventName}, {"event_day", ToText(_questProgress->DayIndex() + 1)}};
}

void QuestMenu::Prepare() {
    BaseMenu::Prepare();
    _questProgress = QuestProgress::Get(*Flow().CurrentPlayer());
    _questProgress->Init(Context());
    // An event that is unlocked but whose day is not ready matches neither branch, and the pages
    // stay as they were.
    if (!IsEventUnlocked()) {
        PrepareUnlockQuestsButton();
    } else if (_questProgress->IsDailyQuestReady()) {
        // The event may ask for no ads, or for fewer than it did when they were watched.
        _questProgress->HasUnlockTime() ? InitQuestSystem() : CompletePurchase();
    }
    Wire(backButton, this, &QuestMenu::BackButtonAction);
    Wire(rewardedButton.button, this, &QuestMenu::UnlockButtonAction);
    topButton->buttons.at(claimIndex).OnClick.Renew(this, &QuestMenu::ClaimItemAction);
    topButton->buttons.at(nextDayIndex).OnClick.Renew(this, &QuestMenu::NextDayAction);
    watchAdsCountText->text = Format("Watch {0} ADS To Enter", _questProgress->GetAdCount());
}

void QuestMenu::PrepareUnlockQuestsButton() {
    pages.EnablePage(QUESTS_UNLOCK_PAGE, true);
    handUISimulator->SetActive(false);
    rewardedButton.Configure(Flow(), RewardedCount(), _questProgress->GetAdCount());
}

// May run on a menu that is already built: the rows are replaced, the countdown restarts, and
// enabling the quest page hides whatever lay over it.
void QuestMenu::InitQuestSystem() {
    CreateQuests();
    UpdateTopButtonVisual();
    CreateReward();
    pages.EnablePage(QUESTS_PAGE, true);
    handUISimulator->SetActive(true);
    StartCountdown();
    PrepareNextDayButton();
}

void QuestMenu::PrepareNextDayButton() {
    nextDayButton->Configure(Flow(), NextDayRewardedCount(), _questProgress->GetNextDayAdCount());
}

void QuestMenu::ClearQuestContent() {
    // The first child is the sample row that `CreateQuests` copies, so it is spared and only
    // hidden.
    DestroyChildren(*questContentRoot, 1);
    questMenuItems.clear();
    SetShown(*sampleQuestItem, false);
}

void QuestMenu::CreateQuests() {
    ClearQuestContent();
    // A day without quests is logged and leaves the list empty; `InitQuestSystem` still goes on to
    // the reward and the countdown.
    if (_questProgress->DailyQuests().empty()) return Log::Error("There is no daily quest");
    for (const Ref<Quest>& quest : _questProgress->DailyQuests()) {
        QuestMenuItem& row = Instantiate(*sampleQuestItem, &questContentRoot->GetTransform());
        row.GetSceneObject().SetName(fmt::format("Row{}", questMenuItems.size()));
        SetShown(row, true);
        row.Initiliaze(*this, *quest);
        questMenuItems.push_back(row);
    }
}

void QuestMenu::ClearQuestItems() {
    // Calls the base version on purpose: this class's own `Prepare` would rebuild the rows instead
    // of just closing their open refresh menus.
    BaseMenu::Prepare();
    for (const Ref<QuestMenuItem>& row : questMenuItems) {
        if (row->CurrentState() == QuestMenuItem::REFRESH_MENU_OPENED)
            row->SetState(QuestMenuItem::NOT_COMPLETED_STATE);
    }
}

void QuestMenu::CreateReward() {
    _dailyReward = _questProgress->GetDailyReward();
    // Without a reward the simulator is not given a new item.
    if (_dailyReward.set) handUISimulator->SetItem(_dailyReward);
}

void QuestMenu::UpdateTopButtonVisual() {
    const int total = _questProgress->GetQuestCount();
    const auto done = std::ranges::count_if(_questProgress->DailyQuests(), [](const Ref<Quest>& quest) {
        // A quest that reached its target still counts as open here until the player has collected
        // it.
        return quest->IsCompleted() && quest->IsCollected();
    });
    // Tested first because the quests are still all done after the claim, and the last branch
    // would offer the reward again.
    if (_questProgress->HasReward()) {
        topButton->SetState(nextDayIndex);
        topButtonText->text = WatchAdString;
    } else if (done < total) {
        topButton->SetState(completedIndex);
        // With 2 of 3 quests collected the text is "Completed 2/3" and the fill about 0.67. The
        // total cannot be 0 in this branch, as `done` is below it.
        topButton->styledTexts.at(completedIndex)->text = Format("Completed {0}/{1}", done, total);
        topButton->images.at(0)->fillAmount = static_cast<float>(done) / static_cast<float>(total);
        topButtonText->text = CompleteQuestString;
    } else {
        topButton->SetState(claimIndex);
        // `{0}` stands twice because the two numbers are equal here, as in "Claim 3/3".
        topButton->styledTexts.at(claimIndex)->text = Format("Claim {0}/{0}", done);
        topButtonText->text = ClaimRewardString;
    }
}

void QuestMenu::StartCountdown() {
    // Has to be set before the first tick: `TickCountdown` compares against it and calls `Prepare`
    // on a difference, which leads back here.
    _shownDate = Calendar::Now().Date();
    // Stops the routine of an earlier build, so that rebuilding the page does not leave two of
    // them ticking.
    _countdown.Stop();
    // The routine runs on the player's manager and not on the menu, so it checks that the menu is
    // still there.
    _countdown = Flow().CurrentPlayer()->GetRoutineManager().DoRoutine([self = Ref(this)] {
        if (self) self->TickCountdown();
    });
    TickCountdown();
}

void QuestMenu::TickCountdown() {
    // Left open past midnight, the old day's quests would claim the new day's reward.
    if (Calendar::Now().Date() != _shownDate && _questProgress->IsDailyQuestReady()) return Prepare();

    const TimeSpan left = QuestProgress::RemainingTime();
    // Each part is padded to two digits: 5 hours, 3 minutes and 9 seconds show as "05H:03M:09S".
    remainingTime->text = fmt::format("{:02}H:{:02}M:{:02}S", left.Hours(), left.Minutes(), left.Seconds());
    if (Engine::Get<Input>().KeyWentDown(Key::P)) _questProgress->CompleteAllQuests();
}

void QuestMenu::UnlockButtonAction() {
    const std::string theme = _questProgress->Event().eventName;
    // The number of the ad about to be watched: after 2 watched ads this reports 3. It is taken
    // before the callback raises the count.
    const std::string videos = ToText(RewardedCount() + 1);
    rewardedButton.SetState(ButtonState::Loading);
    Context().FireAnalyticsEvent(analytics.rwButtonClicked, {{"event_name", theme}, {"videos_watched", videos}});

    const AdEvents events{analytics.rwButtonImpression,
                          analytics.rwButtonCompleted,
                          analytics.rwButtonSkipped,
                          {{"event_theme", theme}, {"videos_watched", videos}}};
    WatchAd(*this, events, [this](ClaimResult result) {
        if (result == ClaimResult::Claimed) {
            SetRewardedCount(RewardedCount() + 1);
            // Asked again once the new count is saved, since this ad may have been the last one
            // needed.
            if (IsEventUnlocked()) CompletePurchase();
        }
        // Runs for every result, so an ad that was not claimed also takes the button out of its
        // loading state.
        rewardedButton.SetCurrentRwCount(RewardedCount());
        rewardedButton.SetState(ButtonState::Normal);
    });
}

void QuestMenu::CompletePurchase() {
    // The purchase comes first because `InitQuestSystem` reads the day's quests and reward from
    // the progress.
    _questProgress->PurchaseQuestEvent();
    InitQuestSystem();
    // Must follow `InitQuestSystem`, which hides all pages but the quests and would hide the
    // splash as well.
    pages.EnablePage(QUESTS_UNLOCKED_SPLASH_PAGE, false);
    Context().FireAnalyticsEvent(analytics.questSystemUnlocked, {{"event_theme", _questProgress->Event().eventName}});
}

void QuestMenu::NextDayAction(UIItem&, int) {
    const AdEvents events{
        analytics.nextDayButtonImpression,
        analytics.nextDayButtonCompleted,
        analytics.nextDayButtonSkipped,
        {{"event_theme", _questProgress->Event().eventName}, {"videos_watched", ToText(NextDayRewardedCount() + 1)}}};
    nextDayButton->SetState(ButtonState::Loading);
    Context().FireAnalyticsEvent(analytics.nextDayButtonClicked, events.parameters);
    WatchAd(*this, events, [this](ClaimResult result) {
        if (result == ClaimResult::Claimed) {
            SetNextDayRewardedCount(NextDayRewardedCount() + 1);
            // If 2 ads are asked for, the first raises the count to 1 and only the button is
            // updated; the second makes 2, which resets the count to 0 for the next skip and moves
            // on a day.
            if (NextDayRewardedCount() >= _questProgress->GetNextDayAdCount()) {
                SetNextDayRewardedCount(0);
                _questProgress->GoToNextDay();
                InitQuestSystem();
            }
        }
        PrepareNextDayButton();
    });
    UpdateTopButtonVisual();
}

void QuestMenu::DoneButtonClicked() {
    // Reports only when no quest of the day is left to do, so earlier taps send nothing.
    if (_questProgress->GetNumberOfQuestsDone() == _questProgress->GetQuestCount())
        Context().FireAnalyticsEvent(analytics.allQuestCompleted, ThemeAndDay());
}

void QuestMenu::ClaimItemAction(UIItem&, int) {
    // Claiming comes before `UpdateTopButtonVisual`, which then finds the reward taken and
    // switches to the next-day button.
    _questProgress->ClaimDailyReward();
    // A day without a reward falls back to a blank item, so the path is not followed without a
    // set.
    const ItemSet::Item reward = _dailyReward.set ? _dailyReward.GetItem() : ItemSet::Item();
    rewardImage->sprite = reward.sprite;
    UpdateTopButtonVisual();
    pages.EnablePage(ITEM_UNLOCKED_PAGE, false);

    AGameContext::AnalyticsParameters parameters = ThemeAndDay();
    parameters["item_name"] = reward.name;
    Context().FireAnalyticsEvent(analytics.itemEquipped, parameters);
    Context().FireAnalyticsEvent(analytics.itemUnlocked, parameters);
    if (_questProgress->AllQuestDaysCompleted()) CongratulateAndClose();
}

void QuestMenu::CongratulateAndClose() {
    RoutineManager& scheduler = Flow().CurrentPlayer()->GetFixedRoutineManager();
    // `_farewell` holds whichever of the two waits is pending, so the single stop in
    // `BackButtonAction` cancels either stage and an early exit does not lead to a second one.
    // `scheduler` refers to the player's manager and not to a local object, so it stays valid
    // after this method returns.
    _farewell = RunAfter(scheduler, kSplashSeconds, [this, &scheduler] {
        pages.EnablePage(QUESTS_CONGRATS, false);
        _farewell = RunAfter(scheduler, kSplashSeconds, [this] { BackButtonAction(); });
    });
}

void QuestMenu::BackButtonAction() {
    _countdown.Stop();
    _farewell.Stop();
    Context().FireAnalyticsEvent(analytics.questMenuClosed);
    // Comes last because the handler may take this menu off the stack, as
    // `QuestButtonExtension::MenuBack` does.
    backButtonAction(*this);
}

}  // namespace Varkel::Kolvark
