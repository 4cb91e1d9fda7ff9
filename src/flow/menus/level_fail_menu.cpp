/*
 * Turns one tap, or the preparation itself when the menu ends automatically, into a loss of the
 * current level.
 */
#include "flow/menus/level_fail_menu.h"

#include "flow/menus/menu_manager.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

constexpr float kRestartDelay = 0.1f;

}  // namespace

VARKEL_FIELDS(LevelFailMenu, endAutomatically);

void LevelFailMenu::Prepare() {
    BaseMenu::Prepare();
    if (endAutomatically) Restart();
    // After an automatic restart the tap counts as used, so the level is not finished twice.
    _clickConsumed = endAutomatically;
}

void LevelFailMenu::Restart() {
    if (BaseLevelPlayer* player = Flow().CurrentPlayer()) player->FinishGame(false, kRestartDelay);
}

void LevelFailMenu::OnPointerClick(PointerEvent&) {
    if (!std::exchange(_clickConsumed, true)) Restart();
}

}  // namespace Varkel
