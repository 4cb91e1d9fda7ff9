/*
 * Draws one quest as a row and carries out what its buttons ask: collect, open the refresh panel,
 * refresh, close the panel. Initiliaze must run first, since it sets the menu and quest that the
 * other methods use. A refresh is paid with coins or with an ad, and both ways end in
 * RefreshQuest, which has QuestProgress swap the quest and then fills the same row anew. The
 * refresh counts live on the quests, so they are handed from the old one to the new.
 */
#include "meta/quests/quest_menu_item.h"

#include "flow/progress/a_game_progress.h"
#include "meta/menu_tools.h"
#include "meta/quests/quest.h"
#include "meta/quests/quest_menu.h"
#include "meta/quests/quest_progress.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(QuestMenuItem);

AGameProgress& QuestMenuItem::GameProgressValue() const {
    return _menu->Context().GameProgressValue();
}

// Runs again on the same row after each swap, which is why it sets the handlers with Renew and
// rewrites texts, bar and state together.
void QuestMenuItem::Initiliaze(QuestMenu& menu, Quest& quest) {
    _menu = menu;
    _quest = quest;
    buttons.at(REFRESH_MENU_BUTTON_INDEX).OnClick.Renew(this, &QuestMenuItem::RefreshButton);
    buttons.at(DONE_BUTTON_INDEX).OnClick.Renew(this, &QuestMenuItem::DoneButtonAction);
    buttons.at(REFRESH_BUTTON_INDEX).OnClick.Renew(this, &QuestMenuItem::RefreshQuestAction);
    buttons.at(CLOSE_BUTTON_INDEX).OnClick.Renew(this, &QuestMenuItem::RefreshMenuCloseAction);

    styledTexts.at(QUEST_DESC_TEXT_INDEX)->text = quest.QuestDescription();
    styledTexts.at(PROGRESS_TEXT_INDEX)->text =
        Format("{0}/{1}", ToInt(quest.CurrentCount()), ToInt(quest.TotalCount()));
    // Progress beyond the target still shows just a full bar: 12 of 10 is clamped to 1.
    images.at(PROGBAR_IMAGE_INDEX)->fillAmount = Clamp01(quest.CurrentCount() / quest.TotalCount());
    // A collected quest has to be caught here, as the line below only tells completed from not
    // completed.
    if (quest.IsCompleted() && quest.IsCollected()) return ShowCollected();
    SetState(quest.IsCompleted() ? COMPLETED_STATE : NOT_COMPLETED_STATE);
}

void QuestMenuItem::ShowCollected() {
    styledTexts.at(PROGRESS_TEXT_INDEX)->text = "Completed";
    SetState(COLLECTED_STATE);
}

// The collected flag is set before the menu is told, because QuestProgress counts the finished
// quests by that flag.
void QuestMenuItem::DoneButtonAction(UIItem&, int) {
    ShowCollected();
    _quest->SetIsCollected(true);
    _menu->DoneButtonClicked();
    _menu->UpdateTopButtonVisual();
}

// Closing the panels comes first; after SetState it would close the one just opened.
void QuestMenuItem::RefreshButton(UIItem&, int) {
    _menu->ClearQuestItems();
    SetState(REFRESH_MENU_OPENED);
    UpdateRefreshButtonVisual();
}

void QuestMenuItem::InternalRefreshMenuClose() {
    SetState(NOT_COMPLETED_STATE);
    _menu->ClearQuestItems();
}

// The limit is strict and the price is not: with a limit of 2, a quest that was paid for 0 or 1
// times qualifies, and a score equal to the price is enough.
bool QuestMenuItem::CanPayForRefresh() const {
    const QuestProgress& quests = _menu->GetQuestProgress();
    return _quest->RefreshCountWithMoney() < quests.RefreshCountWithMoney() &&
           GameProgressValue().TotalScore() >= static_cast<float>(quests.RefreshMoney());
}

void QuestMenuItem::UpdateRefreshButtonVisual() {
    const QuestProgress& quests = _menu->GetQuestProgress();
    const bool paid = CanPayForRefresh();
    Label& price = *styledTexts.at(REFRESH_MONEY_TEXT_INDEX);
    price.text = ToText(quests.RefreshMoney());
    // The paid refreshes still left: 1 used of 3 shows 2.
    styledTexts.at(REFRESH_MONEY_WITH_MONEY_COUNT_TEXT_INDEX)->text =
        ToText(quests.RefreshCountWithMoney() - _quest->RefreshCountWithMoney());
    SetShown(price, paid);
    SetShown(*images.at(MONEY_ICON_INDEX), paid);
    SetShown(*images.at(CIRCLE_ICON_INDEX), paid);
    SetShown(*images.at(AD_ICON_INDEX), !paid);
}

AGameContext::AnalyticsParameters QuestMenuItem::RefreshParameters(int numberOfChange) const {
    AGameContext::AnalyticsParameters parameters = _menu->ThemeAndDay();
    parameters["questId"] = _quest->QuestId();
    parameters["number_of_change"] = ToText(numberOfChange);
    return parameters;
}

void QuestMenuItem::RefreshQuestAction(UIItem&, int) {
    CanPayForRefresh() ? PayForRefresh() : RefreshWatchReward();
}

void QuestMenuItem::PayForRefresh() {
    const QuestProgress& quests = _menu->GetQuestProgress();
    // Asked before coins are taken, since RefreshQuest changes nothing without a substitute and
    // the player would pay for nothing.
    if (!quests.CanReplaceQuest(*_quest)) return InternalRefreshMenuClose();

    AGameContext& context = _menu->Context();
    const AGameContext::SaveBatch purchase(context);
    GameProgressValue().ChangeTotalScore(context, -static_cast<float>(quests.RefreshMoney()), "");
    // Built before the swap, so that the events name the quest being given up. The added 1 counts
    // this refresh.
    const auto parameters = RefreshParameters(_quest->RefreshCountWithMoney() + 1);
    context.FireAnalyticsEvent(_menu->analytics.refreshButtonClickedWithMoney, parameters);
    context.FireAnalyticsEvent(_menu->analytics.questRefreshed, parameters);
    InternalRefreshMenuClose();
    RefreshQuest(true);
}

void QuestMenuItem::RefreshWatchReward() {
    const QuestMenu::Analytics& names = _menu->analytics;
    // Refreshes by ad are the total less the paid ones: with 3 in total and 1 paid, this is the
    // third, 3 - 1 + 1.
    const AdEvents events{names.refreshButtonImpression, names.refreshButtonCompleted, names.refreshButtonSkipped,
                          RefreshParameters(_quest->TotalRefreshCount() - _quest->RefreshCountWithMoney() + 1)};
    _menu->Context().FireAnalyticsEvent(names.refreshButtonClickedWithAd, events.parameters);
    WatchAd(*_menu, events, [self = Ref(this)](AGameContext::ClaimResult result) {
        if (!self || result != AGameContext::ClaimResult::Claimed) return;
        self->InternalRefreshMenuClose();
        self->RefreshQuest(false);
    });
}

void QuestMenuItem::RefreshQuest(bool withMoney) {
    Quest& old = *_quest;
    Quest& substitute = _menu->GetQuestProgress().ReplaceQuest(old);
    if (&substitute == &old) return;
    // The new quest inherits the counts, so that refreshing does not restore the paid allowance: 1
    // paid and 2 in total become 2 and 3 after a paid refresh.
    substitute.SetRefreshCountWithMoney(old.RefreshCountWithMoney() + (withMoney ? 1 : 0));
    substitute.SetTotalRefreshCount(old.TotalRefreshCount() + 1);
    old.SetRefreshCountWithMoney(0);
    Initiliaze(*_menu, substitute);
}

}  // namespace Varkel::Kolvark
