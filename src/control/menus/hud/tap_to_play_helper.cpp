#include "control/menus/hud/tap_to_play_helper.h"

#include "control/controls.h"
#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {

VARKEL_DESCRIBE(TapToPlayHelper) {
    VARKEL_STORE(tapToPlayGroup);
    VARKEL_METHODS(ButtonClicked);
}

void TapToPlayHelper::Prepare(BaseMenu& menu) {
    _menu = MenuReference::Cast<LevelStartMenu>(&menu);
    _game = GameComponent::Current(menu.Flow());
}

void TapToPlayHelper::OnFrame() {
    if (!_game || !_game->GetControls().Pressed() || (tapToPlayGroup && !tapToPlayGroup->interactable)) return;
    if (_menu->Interactable() && _menu->Flow().IsTopAndReady(_menu.Get())) ButtonClicked();
}

void TapToPlayHelper::ButtonClicked() {
    Log::Info("Burada");
    _menu->PlayGame();
}

}  // namespace Varkel::Kolvark
