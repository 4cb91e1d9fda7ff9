#include "control/menus/hud/tap_to_play_helper.h"

#include "control/controls.h"
#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_manager.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/button.h"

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
    if (!_game || !_game->GetControls().Pressed() || !TakesPresses()) return;
    if (_menu->Interactable() && _menu->Flow().IsTopAndReady(_menu.Get())) ButtonClicked();
}

bool TapToPlayHelper::TakesPresses() const {
    if (tapToPlayGroup && !tapToPlayGroup->interactable) return false;
    // A child menu that takes the play button's place begins to open only when this menu is ready, and catches
    // nothing before it has opened: a press held through the entrances would get past it.
    return !_menu->playButton || _menu->playButton->GetSceneObject().ActiveInHierarchy();
}

void TapToPlayHelper::ButtonClicked() {
    _menu->PlayGame();
}

}  // namespace Varkel::Kolvark
