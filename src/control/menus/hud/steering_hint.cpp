#include "control/menus/hud/steering_hint.h"

#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_manager.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SteeringHint, group, fadeSeconds);

void SteeringHint::Prepare(BaseMenu& menu) {
    _menu = menu;
    _game = GameComponent::Current(menu.Flow());
}

void SteeringHint::OnFrame() {
    group->alpha = MoveTowards(group->alpha, IsWanted() ? 1.f : 0.f, Time::UnscaledDelta() / fadeSeconds);
}

bool SteeringHint::IsWanted() const {
    if (!_game || _game->HasPlayerMoved() || _game->Player().IsFinished()) return false;
    const BaseMenu* top = _menu->Flow().TopMenu();
    return _menu == top || dynamic_cast<const LevelStartMenu*>(top);
}

}  // namespace Varkel::Kolvark
