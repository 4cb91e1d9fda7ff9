#pragma once

#include <functional>

#include "platform/base/object.h"

namespace Varkel {
class BaseMenu;
}

namespace Varkel::Kolvark {

class ChestMenu;

/// Lets the win screen send a player who holds all the keys through the chest room before it goes on.
class ChestMenuHandle {
    VARKEL_RECORD(ChestMenuHandle);

    /// The room's place among the flow controller's extra menus.
    int chestMenuIndex = 3;

    /// Calls `onFinish` at once or, when the room is due, after it has been shown over the opened `menu` and closed.
    void Prepare(BaseMenu& menu, std::function<void()> onFinish);
    /// Whether the room that the last `Prepare` found due is still to come or shown.
    bool IsRoomPending() const { return bool(_onFinish); }

private:
    void OpenRoom(BaseMenu& menu);
    void LeaveRoom();

    std::function<void()> _onFinish;
    Ref<ChestMenu> _chestMenu;
};

}  // namespace Varkel::Kolvark
