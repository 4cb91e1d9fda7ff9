/*
 * Decides whether the start menu offers the market, and takes the player there and back. The first
 * Prepare reads the remote start level and wires the button; the offer is then judged only when
 * _session reports the current player as new. Pressing the button pushes the market menu with a
 * back action that leads to MarketBack, which pops it and prepares this menu and the HUD again.
 */
#include "control/menus/hud/buttons_extension.h"

#include "control/context/kolvark_game_context.h"
#include "control/game_component.h"
#include "flow/market/base_market_menu.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "meta/gifts/kolvark_gift_menu.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ButtonsExtension, remote_marketStartLevel, marketStartLevelNumber, skinButton, marketButtonsGroup,
              skinButtonClickSoundEffect);

void ButtonsExtension::Prepare(BaseMenu& menu) {
    // An unset _menu marks the first run, so it must be assigned after this block, yet before
    // IsMarketOffered, which reads it.
    if (!_menu) {
        ReadRemote();
        Wire(skinButton, this, &ButtonsExtension::SkinButtonAction);
    }
    _menu = menu;
    if (_session.IsNew(menu.Flow().CurrentPlayer())) SetMarketEnabled(IsMarketOffered());
}

void ButtonsExtension::ReadRemote() {
    marketStartLevelNumber = Grindle::GetRemoteInt(remote_marketStartLevel, marketStartLevelNumber);
}

bool ButtonsExtension::IsMarketOffered() const {
    const MenuManager& flow = _menu->Flow();
    const GameComponent::Data* game = GameComponent::Current(flow);
    // With a start level of 4, level 3 gets no market and level 4 does. If no level has been
    // opened, the empty optional compares as less than the number, and the market stays shut.
    return game && game->levelType == GameComponent::LevelType::Standart && !KolvarkGiftMenu::TryItInProgress(flow) &&
           flow.Context().LastOpenedLevelNumber() >= marketStartLevelNumber;
}

void ButtonsExtension::SetMarketEnabled(bool enabled) {
    marketButtonsGroup->alpha = enabled ? 1 : 0;
    // Alpha alone would leave an invisible group that still catches taps.
    marketButtonsGroup->interactable = marketButtonsGroup->blocksRaycasts = enabled;
}

BaseMarketMenu* ButtonsExtension::MarketInstance() const {
    return MenuReference::Cast<BaseMarketMenu>(_menu->Flow().ExtraMenu(KolvarkGameContext::kMarketMenu));
}

void ButtonsExtension::SkinButtonAction() {
    BaseMarketMenu* market = MarketInstance();
    if (!market) return;
    // Set before the push, so that the market has its way back from the moment it opens.
    market->backButtonAction = [this](BaseMarketMenu& sender) { MarketBack(sender); };
    _menu->Flow().PushMenu(*market);
    skinButtonClickSoundEffect.SpawnItem(kZero, &skinButton->GetTransform());
}

void ButtonsExtension::MarketBack(BaseMarketMenu& market) {
    MenuManager& flow = _menu->Flow();
    // When the pop is refused, the back action stays in place for another try.
    if (!flow.PopMenuControlled(market)) return;
    market.backButtonAction = nullptr;
    _menu->Prepare();
    if (BaseMenu* hud = flow.gameHud.Instance()) hud->Prepare();
}

}  // namespace Varkel::Kolvark
