#pragma once

#include "control/debug/debug_screen.h"
#include "flow/levels/level_id.h"
#include "flow/menus/lists/list_element.h"
#include "flow/widgets/ui_collection.h"

namespace Varkel::Kolvark {

class DebugMenu;

/// Lists the levels in their order of play, and opens the one that is tapped.
class DebugLevelSelectMenu : public DebugScreen {
    VARKEL_TYPE(DebugLevelSelectMenu, DebugScreen);

    UICollection<ListElement> elements;
    Ref<Button> closeButton;
    Ref<DebugMenu> debugMenu;

    /// Rows fill in as their levels load. That of the level now open is left as it was.
    void Prepare(GameContext& context) override;

private:
    void ShowRow(int index, LevelId id, const std::string& levelName);
};

}  // namespace Varkel::Kolvark
