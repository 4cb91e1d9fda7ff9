#include "control/menus/hud/steering_hint.h"

#include "control/menus/hud/tap_to_play_helper.h"
#include "core/effects/a_reusable_item.h"
#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_manager.h"
#include "hand/hand_character.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "meta/markets/mini_market_extension.h"
#include "minigame/mini_game_manager.h"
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
    // A station tells what to do itself, and so does a weapon that a show puts in the hand before the player has
    // steered.
    if (MiniGameManager::GetForPlayer(_game->Player()).ActiveSetup()) return false;
    const HandCharacter* hand = _game->Hand();
    const BaseCarryWeapon* weapon = hand ? hand->EquippedWeapon() : nullptr;
    if (weapon && weapon->hint && weapon->hint->IsActive()) return false;
    const BaseMenu* top = _menu->Flow().TopMenu();
    if (_menu == top) return true;
    // Over the start menu it tells how to start, so not while something else, such as a choice of weapons, stands in
    // for the tap, nor while the offers that stood in for it are still fading out beneath it.
    const auto* start = dynamic_cast<const LevelStartMenu*>(top);
    if (!start) return false;
    const TapToPlayHelper* tap = start->GetExtension<TapToPlayHelper>();
    const MiniMarketExtension* market = start->GetExtension<MiniMarketExtension>();
    return (!tap || tap->TakesPresses()) && (!market || !market->IsMarketShown());
}

}  // namespace Varkel::Kolvark
