/*
 * Pushes the skin market when the menu it extends opens at a level that the schedule includes, and
 * can then turn to a chosen page. Prepare must run first, as it stores the menu manager and
 * subscribes to the opening.
 */
#include "meta/skin_market/skin_market_landing_force.h"

#include "control/level_period.h"
#include "flow/menus/menu_manager.h"
#include "meta/menu_tools.h"
#include "meta/skin_market/kolvark_market_menu.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SkinMarketLandingForce, _startLevel, _perLevel, _force_tab);

void SkinMarketLandingForce::Prepare(BaseMenu& menu) {
    _menuManager = menu.Flow();
    _startLevel = Grindle::GetRemoteInt(c_start_level, _startLevel);
    _perLevel = Grindle::GetRemoteInt(c_market_force_per_level, _perLevel);
    _force_tab = Grindle::GetRemoteInt(c_market_force_tab, _force_tab);
    _force_tab_enabled = Grindle::GetRemoteBool(c_market_force_tab_enabled, false);
    menu.onOpen.Renew(this, &SkinMarketLandingForce::MenuOpen);
}

void SkinMarketLandingForce::MenuOpen(BaseMenu&) {
    int index;
    // Rejects a level already used, so reopening the menu there does not push the market again.
    // The initial -1 lets index 0 through.
    if (!_menuManager->TryGetLastOpenedLinearIndex(index) || index <= _lastForcedLevelIndex) return;
    if (!LevelPeriod{_startLevel, _perLevel}.Includes(index)) return;
    _lastForcedLevelIndex = index;
    PushHandSkinMarket();
}

void SkinMarketLandingForce::PushHandSkinMarket() {
    const Ref market = dynamic_cast<KolvarkMarketMenu*>(PushSkinMarket(*_menuManager));
    // The cast gives null if the pushed menu is of another type.
    if (!market || !_force_tab_enabled) return;
    // The page is opened from a routine with a delay of 0, which holds its own reference to the
    // market and a copy of the tab.
    RunAfter(_menuManager->CurrentPlayer()->GetFixedRoutineManager(), 0,
             [market, tab = _force_tab] { market->OpenPage(tab); });
}

}  // namespace Varkel::Kolvark
