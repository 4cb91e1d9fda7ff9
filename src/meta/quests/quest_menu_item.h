#pragma once

#include "flow/context/a_game_context.h"
#include "flow/widgets/ui_item.h"

namespace Varkel::Kolvark {

class Quest;
class QuestMenu;

/// The row of one quest, with the panel that swaps it for another.
class QuestMenuItem : public UIItem {
    VARKEL_TYPE(QuestMenuItem, UIItem);

    enum ButtonIndex { REFRESH_MENU_BUTTON_INDEX, DONE_BUTTON_INDEX, REFRESH_BUTTON_INDEX = 3, CLOSE_BUTTON_INDEX };
    /// Among the rich labels.
    enum TextIndex {
        QUEST_DESC_TEXT_INDEX,
        PROGRESS_TEXT_INDEX,
        REFRESH_MONEY_TEXT_INDEX,
        REFRESH_MONEY_WITH_MONEY_COUNT_TEXT_INDEX,
        MONEY_NOT_ENOUGH_TEXT_INDEX,
    };
    enum ImageIndex { PROGBAR_IMAGE_INDEX = 1, MONEY_ICON_INDEX = 3, AD_ICON_INDEX, CIRCLE_ICON_INDEX };
    enum RowState { NOT_COMPLETED_STATE, COMPLETED_STATE, COLLECTED_STATE, REFRESH_MENU_OPENED };

    void Initiliaze(QuestMenu& menu, Quest& quest);

    void DoneButtonAction(UIItem&, int);
    /// Opens the panel.
    void RefreshButton(UIItem&, int);
    /// Pays with coins while that is allowed and they suffice, else with an ad.
    void RefreshQuestAction(UIItem&, int);
    void RefreshMenuCloseAction(UIItem&, int) { InternalRefreshMenuClose(); }

    void UpdateRefreshButtonVisual();
    void RefreshWatchReward();
    void RefreshQuest(bool withMoney);
    void InternalRefreshMenuClose();

private:
    AGameProgress& GameProgressValue() const;
    bool CanPayForRefresh() const;
    void PayForRefresh();
    void ShowCollected();
    AGameContext::AnalyticsParameters RefreshParameters(int numberOfChange) const;

    Ref<Quest> _quest;
    Ref<QuestMenu> _menu;
};

}  // namespace Varkel::Kolvark
