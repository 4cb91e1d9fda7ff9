/*
 * Slips the chest room in between a menu and whatever follows it. Prepare either runs the
 * continuation at once or stores it and waits for the menu to open. OpenRoom then sets the room up
 * and pushes it, and LeaveRoom, called by the room's finish event, takes the keys away and hands
 * the stored continuation to the pop.
 */
#include "meta/chests/chest_menu_handle.h"

#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "meta/chests/chest_menu.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ChestMenuHandle, chestMenuIndex);

void ChestMenuHandle::Prepare(BaseMenu& menu, std::function<void()> onFinish) {
    const ChestProgress* progress = ChestProgress::Get(menu.Flow().Context());
    if (!progress || progress->menuMode == ChestMenuMode::Disabled || progress->KeyCount() < progress->maxKeyCount)
        return CallIfSet(std::move(onFinish));
    _onFinish = std::move(onFinish);
    menu.onOpen.Renew(this, &ChestMenuHandle::OpenRoom);
}

void ChestMenuHandle::OpenRoom(BaseMenu& menu) {
    menu.onOpen.Remove(this, &ChestMenuHandle::OpenRoom);
    MenuManager& flow = menu.Flow();
    _chestMenu = MenuReference::Cast<ChestMenu>(flow.ExtraMenu(chestMenuIndex));
    _chestMenu->MenuMode = ChestProgress::Get(flow.Context())->menuMode;
    _chestMenu->onFinish.Renew(this, &ChestMenuHandle::LeaveRoom);
    flow.NotifyWhenSettled([&flow, room = _chestMenu] { flow.PushMenu(*room); });
}

void ChestMenuHandle::LeaveRoom() {
    _chestMenu->onFinish.Remove(this, &ChestMenuHandle::LeaveRoom);
    _chestMenu->GetChestProgress().SetKeyCount(0);
    // The exchange empties the member before the pop starts, so a continuation that asks
    // IsRoomPending gets false.
    _chestMenu->Flow().PopMenuControlled(*_chestMenu, std::exchange(_onFinish, {}));
}

}  // namespace Varkel::Kolvark
