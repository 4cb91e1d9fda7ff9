#pragma once

#include <string>
#include <vector>

#include "flow/menus/base_menu.h"
#include "flow/menus/menu_reference.h"

namespace Varkel {
class ItemSet;
class Label;
class UIItem;
}  // namespace Varkel

namespace Varkel::Kolvark {

class SpecialEvent;
class SpecialEventMenu;

/// The start menu's side of the special events. Each time the start menu is prepared it offers the event that the
/// remote settings name, while it runs and from their start level on, once they switch events on.
class SpecialEventMenuExtension : public MenuExtension {
    VARKEL_TYPE(SpecialEventMenuExtension, MenuExtension);

    struct RemoteConfig {
        VARKEL_RECORD(RemoteConfig);

        /// Remote keys.
        std::string remote_ActiveEvent, remote_EventStartDate, remote_EventEndDate, remote_RewardedCount;
        std::string remote_WeaponCount, remote_startLevel, remote_buttonMode, remote_enabled;

        /// Their values, after `ReadRemote`.
        std::string ActiveEventName;
        std::string StartDate;
        std::string EndDate;
        int RewardedCount = 0;
        int WeaponCount = 0;
        int StartLevel = 0;
        int ButtonMode = 0;
        bool Enabled = false;

        void ReadRemote();
    };

    std::vector<Ref<SpecialEvent>> events;
    /// Its first button opens the menu. Images: 0 its background, 2 the mark of an unlocked event.
    Ref<UIItem> menuButton;
    MenuReference menuReference;
    RemoteConfig remoteConfig;
    Ref<Label> remainingTime;
    Ref<ItemSet> environmentItemSet;

    /// The event that the button stands for. While it counts as unlocked the button only shows its mark.
    Ref<SpecialEvent> availableEvent;
    bool isUnlocked = false;

    void Prepare(BaseMenu& menu) override;
    /// Chooses `availableEvent` and shows its button, or hides the button when there is none.
    void OfferAvailableEvent();
    void PrepareSpecialEvent();
    /// Gives the available event the remote dates and counts, if both dates are there.
    void EditEventInfo();
    /// Ends the first event that is unlocked and not yet ended, and brings back the scenery from before it.
    void CheckEquippedEnvItem();

    void OpenSpecialEventMenu(UIItem& item, int buttonIndex);
    void MenuBack(SpecialEventMenu& menu);

private:
    Ref<BaseMenu> _menu;
    bool _effectInstantiated = false;
};

}  // namespace Varkel::Kolvark
