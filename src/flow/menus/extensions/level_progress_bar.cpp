/*
 * Walks the level data through the sub-levels of the level opened last, counts them and the
 * completed ones, and fills the bar from the left by that count. With three sub-levels of which
 * only the last is completed, it is the first segment that lights up.
 */
#include "flow/menus/extensions/level_progress_bar.h"

#include "flow/context/a_game_context.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"

namespace Varkel {

VARKEL_FIELDS(LevelProgressBar, leftProgress, rightProgress, bar);

void LevelProgressBar::Prepare(BaseMenu& menu) {
    const AGameContext& context = menu.Flow().Context();
    LevelId base = menu.Flow().LastOpenedId();
    base.SetSubLevel(-1);

    int subLevels = 0;
    int completed = 0;
    for (LevelId id = base; context.GetLevelData().TryIncreaseLevel(id); ++subLevels) {
        // Breaking out skips the increment, so the first sub-level of the next level is not
        // counted.
        if (id.World() != base.World() || id.Level() != base.Level()) break;
        const auto result = context.GameProgressValue().TryGetLevelResult(id);
        if (result && result->completed) ++completed;
    }

    bar.SetCount(subLevels);
    for (int i = 0; i < subLevels; ++i) bar[i].SetState(i < completed ? bar[i].secondaryState : bar[i].mainState);
    leftProgress.SetText(ToText(base.Level() + 1));
    rightProgress.SetText(ToText(base.Level() + 2));
}

}  // namespace Varkel
