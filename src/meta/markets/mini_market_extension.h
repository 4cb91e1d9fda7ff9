#pragma once

#include <optional>

#include "control/menus/focus_button_tutorial.h"
#include "flow/items/item_set.h"
#include "flow/menus/session_watch.h"
#include "flow/menus/sub_menu_manager.h"
#include "meta/markets/incremental_menu.h"
#include "meta/markets/mini_market.h"

namespace Varkel {
class CanvasGroup;
class Level;
}  // namespace Varkel

namespace Varkel::Kolvark {

class KolvarkGameContext;

/// Puts the upgrades and, every few levels, the mini market on the start menu of a standard level.
class MiniMarketExtension : public MenuExtension {
    VARKEL_TYPE(MiniMarketExtension, MenuExtension);

    static constexpr const char* MINI_MARKET_TAPTOPLAY_DELAY = "taptoplay_delay";

    /// Points at a free offer.
    FocusButtonTutorial focusButtonTutorial;
    Ref<MiniMarket> miniMarketRes;
    Ref<IncrementalMenu> incrementalMenuRes;
    /// Held back for a moment when there is something to buy.
    Ref<CanvasGroup> tapToPlay;
    bool isTutorialLevel = false;

    void Prepare(BaseMenu& menu) override;

    void MarketMenuFinish(BaseMenu& market);
    void ItemBought(MiniMarket& market, ItemSet& set, int id);
    void OnIncrementalUpdate(ItemSet& set, int id);
    /// Shows off the weapon just bought.
    void OnLevelStart();
    /// Whether the market's offers are on the screen, on their way out included.
    bool IsMarketShown() const;

private:
    void OnFrame() override;

    KolvarkGameContext& Context() const;
    bool ShouldOfferUpgrades() const;
    bool ShouldBeActivated() const;
    void DelayTapToPlay();
    void LookForFreeOffer();
    void EndTutorial();
    /// The hint covers the whole screen, so it shows only while the start menu is the top menu.
    void OnStartMenuFocus(bool isFocused);
    void RefreshPrices(bool isFocused);

    SessionWatch _session;
    /// A restart of this level does not offer the market again.
    Ref<Level> _lastBoughtLevel;
    std::optional<SubMenuManager<MiniMarket>> _marketInstance;
    std::optional<SubMenuManager<IncrementalMenu>> _incrementalInstance;
    /// Seconds.
    float _tapToPlayDelay = 2;
    Ref<MenuManager> _menuManager;
    Ref<BaseMenu> _startMenu;
    ItemSet::ItemPath _showOff;
    /// The market of this play has been looked over for a free offer once, so a return to the start menu looks again.
    bool _freeOfferSought = false;
};

/// Fades a skip button in after a delay, once for each play of a level.
class MiniMarketSkipExtension : public MenuExtension {
    VARKEL_TYPE(MiniMarketSkipExtension, MenuExtension);

    Ref<CanvasGroup> buttonGroup;
    /// Real seconds.
    float skipButtonDelay = 2;

    void Prepare(BaseMenu& menu) override;

private:
    SessionWatch _session;
    RoutineManager::Routine _routine;
};

}  // namespace Varkel::Kolvark
