#pragma once

#include "flow/menus/base_menu.h"

namespace Varkel::Kolvark {

/// Opens the skin market over the start menu, unasked, on a remote schedule.
class SkinMarketLandingForce : public MenuExtension {
    VARKEL_TYPE(SkinMarketLandingForce, MenuExtension);

    static constexpr const char* c_start_level = "open_shop_start_level";
    static constexpr const char* c_market_force_per_level = "open_shop_frequency";
    static constexpr const char* c_market_force_tab = "market_force_tab";
    static constexpr const char* c_market_force_tab_enabled = "market_force_tab_enabled";

    void Prepare(BaseMenu& menu) override;
    void MenuOpen(BaseMenu& menu);
    void PushHandSkinMarket();

private:
    /// A level's index.
    int _startLevel = 6;
    /// Levels between openings; 0 for just once, -1 for every level.
    int _perLevel = 999;
    /// The page to open at, if that is enabled.
    int _force_tab = 1;
    bool _force_tab_enabled = false;
    Ref<MenuManager> _menuManager;
    int _lastForcedLevelIndex = -1;
};

}  // namespace Varkel::Kolvark
