#pragma once

#include "flow/menus/base_menu.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

/// Shown when the level is lost. One tap anywhere on it restarts the level.
class LevelFailMenu : public BaseMenu, public IPointerClickHandler {
    VARKEL_TYPE(LevelFailMenu, BaseMenu);

    /// Restarts as soon as the menu is prepared.
    bool endAutomatically = false;

    void Prepare() override;
    /// Finishes the level as lost, which makes the flow controller restart it.
    void Restart();

    void OnPointerClick(PointerEvent& event) override;

private:
    bool _clickConsumed = false;
};

}  // namespace Varkel
