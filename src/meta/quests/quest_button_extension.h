#pragma once

#include <string_view>

#include "flow/menus/base_menu.h"
#include "flow/menus/menu_reference.h"

namespace Varkel {
class Button;
class Image;
class Sprite;
class UIItem;
}  // namespace Varkel

namespace Varkel::Kolvark {

class QuestMenu;
class QuestProgress;

/// The start menu's way into the quests: a button, a strip of the day's progress, and one opening unasked.
class QuestButtonExtension : public MenuExtension {
    VARKEL_TYPE(QuestButtonExtension, MenuExtension);

    static constexpr const char* event_menuQuestButtonClicked = "event_screen_opened";

    /// The strip: a cell for each quest and one for the reward.
    struct QuestProgressVisual {
        VARKEL_RECORD(QuestProgressVisual);

        Ref<Button> parent;
        /// The first child of its parent. Images: the quest's mark, the reward, the fill.
        Ref<UIItem> taskRef;
        Ref<Image> bgFilledImage;
        Ref<Sprite> completedSprite;
        Ref<Sprite> notCompletedSprite;

        void Init(const QuestProgress& quests) const;
        void SetActive(bool active) const;
        void Clear() const;

    private:
        UIItem& AddCell(bool filled) const;
    };

    /// Its first button opens the menu; its second image marks a quest that waits to be collected.
    Ref<UIItem> menuButton;
    QuestProgressVisual questProgressVisual;
    MenuReference menuReference;

    void Prepare(BaseMenu& menu) override;
    /// Lays out the button and the strip.
    void LateStart();
    void OnQuestSystemActivated() { LateStart(); }
    void OnMenuOpen(BaseMenu& openedMenu);

    void OpenQuestMenu();
    void OpenQuestMenuFromProgressBar() { Open("progression"); }
    void OpenQuestMenuFromForceLanding() { Open("force_landing"); }
    void MenuBack(QuestMenu& menu);

private:
    bool AreQuestsOnOffer() const;
    void ButtonClicked(UIItem&, int) { OpenQuestMenu(); }
    void Open(std::string_view how);

    Ref<BaseMenu> _menu;
    Ref<QuestProgress> _questProgress;
    /// Openings of the start menu in this run with the event on offer but locked.
    int _levelCount = 0;
    bool _isForceLandingApplied = false;
};

}  // namespace Varkel::Kolvark
