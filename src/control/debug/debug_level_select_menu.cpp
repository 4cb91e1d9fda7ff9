/*
 * Walks the worlds and levels, starts loading each level that has a place in the order of play,
 * and fills its row when the load completes. A tap on a row hands the level's id to the debug menu
 * and hides this list.
 */
#include "control/debug/debug_level_select_menu.h"

#include "control/debug/debug_menu.h"
#include "flow/context/game_context.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(DebugLevelSelectMenu, elements, closeButton, debugMenu);

void DebugLevelSelectMenu::Prepare(GameContext& context) {
    Wire(closeButton, this, &DebugScreen::Hide);
    const MenuManager* flow = context.GetMenuManager();
    const LevelId open = flow && flow->CurrentPlayer() ? flow->LastOpenedId() : LevelId::New();
    const ALevelSet& levels = context.GetLevelData();
    for (int world = 0; world < levels.WorldCount(); ++world) {
        for (int level = 0; level < levels.GetLevelCount(world); ++level) {
            const LevelId id = LevelId::New(world, level, 0);
            int index;
            if (id == open || !levels.TryGetLinearIndex(id, index)) continue;
            // Loads may finish in any order, so each carries its own index and id. The menu may be
            // gone by then, but the load is released all the same.
            AssetLoad::Start(levels[id].Key()).OnCompleted([self = Ref(this), index, id](AssetLoad load) {
                if (self && load.Result<Asset>()) self->ShowRow(index, id, load.Result<Asset>()->Name());
                load.Release();
            });
        }
    }
}

void DebugLevelSelectMenu::ShowRow(int index, LevelId id, const std::string& levelName) {
    // Grows the list when needed and never shrinks it: with 2 rows, index 4 makes 5, and a later
    // index 1 leaves 5.
    elements.SetCount(std::max(elements.Count(), index + 1));
    ListElement& row = elements[index];
    row.title->text = Format("{0} - {1}", index + 1, levelName);
    row.SetCurrentState(ListElement::State::Main);
    row.MainButtonClicked = [this, id](ListElement&) {
        debugMenu->JumpTo(id);
        Hide();
    };
}

}  // namespace Varkel::Kolvark
