/*
 * Writes the level's number, the total over all worlds and the level's name into a text field, and
 * does so again for each player that the menu manager creates.
 */
#include "control/menus/hud/level_label.h"

#include "flow/context/a_game_context.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(LevelLabel, textField);

void LevelLabel::OnCreate() {
    textField->text.clear();
    _context = Scene::FindFirst<AGameContext>();
    _context->GetMenuManagerSafe([self = Ref(this)](MenuManager& flow) {
        // The label may be gone by the time the manager is handed over.
        if (!self) return;
        // A player that already exists will not be announced again, so its level is shown at once.
        if (flow.CurrentPlayer()) self->Refresh();
        flow.onPlayerCreated.Add(self.Get(), [self](MenuManager&, LevelPlayer&) { self->Refresh(); });
    });
}

void LevelLabel::Refresh() const {
    const ALevelSet& levels = _context->GetLevelData();
    int total = 0;
    for (int world = 0; world < levels.WorldCount(); ++world) total += levels.GetLevelCount(world);
    textField->text = Format("({0}/{1}) {2}", _context->LastOpenedLevelNumber().value_or(0), total,
                             _context->GetMenuManager()->LastOpenedLevelName());
}

}  // namespace Varkel::Kolvark
