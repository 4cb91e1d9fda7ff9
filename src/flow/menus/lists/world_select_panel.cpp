/*
 * Fills one page with the levels of a world and moves it into place. It is called again for each
 * step of a scroll, so the title and the number of elements are redone just when the world
 * changes, while locks and marks are read afresh from the progress.
 */
#include "flow/menus/lists/world_select_panel.h"

#include "flow/context/a_game_context.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/menu_helpers.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(LevelElement, scoreImages);
VARKEL_FIELDS(WorldSelectPanel, title, elements);

void WorldSelectPanel::SetLevels(const AGameContext& context, int worldIndex, Vector2 position) {
    const ALevelSet& levels = context.GetLevelData();
    const AGameProgress& progress = context.GameProgressValue();
    RectTransform::Of(*this).SetAnchoredPosition(position);
    // Going from world 1 to world 2 sets the title to "World 3", as indices start at zero.
    if (std::exchange(_worldIndex, worldIndex) != worldIndex) {
        title->SetText("World " + ToText(worldIndex + 1));
        elements.SetCount(levels.GetLevelCount(worldIndex));
    }

    for (int index = 0; index < elements.Count(); ++index) {
        // Results are stored under the id that is played, which in a set with sub-levels is the first of them.
        const LevelId id = levels.ToNearestLevelId(LevelId::New(worldIndex, index));
        LevelElement& element = elements[index];
        element.title->SetText(ToText(index + 1));
        // The tag carries the index to the click callback, which gets nothing but the sender.
        element.tag = index;
        element.MainButtonClicked = [this](ListElement& sender) { CallIfSet(onLevelButtonClicked, *this, sender.tag); };
        element.SetState(progress.IsUnlocked(levels, id, context) ? element.mainState : element.disabledState);
        element.scoreImages.SetCount(progress.BestChallenge(id));
    }
}

}  // namespace Varkel
