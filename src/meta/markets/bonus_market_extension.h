#pragma once

#include <optional>
#include <string>

#include "flow/menus/session_watch.h"
#include "flow/menus/sub_menu_manager.h"
#include "meta/markets/mini_market.h"

namespace Varkel {
class CanvasGroup;
class LevelStartMenu;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Begins a bonus level with a choice of weapons in place of tap-to-play.
class BonusMarketExtension : public MenuExtension {
    VARKEL_TYPE(BonusMarketExtension, MenuExtension);

    /// The remote value is a level's number, `showLevel` its index.
    std::string remote_showLevel = "bonus_offser_show_level";
    int showLevel = 10;
    /// Offers items whose first content is a carried weapon.
    Ref<MiniMarket> miniMarketRes;
    std::string remote_noThanksDelay = "bonus_no_thanks_delay";
    /// Real seconds.
    float noThanksDelay = 2;
    Ref<Button> noThanksButton;
    Ref<CanvasGroup> noThanksGroup;
    /// Its default item is the weapon of a player who buys none.
    Ref<ItemSet> defaultItemSet;

    void Prepare(BaseMenu& menu) override;
    void EnableNoThanksButton();
    void NoThanksAction();
    /// Starts the level with that weapon in the hand.
    void OnItemSelected(MiniMarket& market, ItemSet& set, int id);

private:
    void EnsureInstance();
    void ReadRemote();
    bool IsOfferDue() const;

    std::optional<SubMenuManager<MiniMarket>> _marketInstance;
    Ref<LevelStartMenu> _menu;
    SessionWatch _session;
    RoutineManager::Routine _noThanksDelayAction;
};

}  // namespace Varkel::Kolvark
