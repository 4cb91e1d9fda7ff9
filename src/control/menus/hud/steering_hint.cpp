#include "control/menus/hud/steering_hint.h"

#include "control/menus/hud/tap_to_play_helper.h"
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
    if (_menu == top) return true;
    // Over the start menu it tells how to start, so not while something else, such as a choice of weapons, stands in
    // for the tap.
    const auto* start = dynamic_cast<const LevelStartMenu*>(top);
    const TapToPlayHelper* tap = start ? start->GetExtension<TapToPlayHelper>() : nullptr;
    return start && (!tap || tap->TakesPresses());
}

}  // namespace Varkel::Kolvark
