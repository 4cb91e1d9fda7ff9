/*
 * Hides the group on each preparation, then chains a wait and a fade on the menu's action manager.
 * Both phases are kept in `_step`, so stopping that one handle ends whichever is running before
 * the sequence starts over.
 */
#include "flow/menus/extensions/delayed_fade_in_extension.h"

#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"

namespace Varkel {

VARKEL_FIELDS(DelayedFadeInExtension, delay, fadeDuration, group);

void DelayedFadeInExtension::Prepare(BaseMenu& menu) {
    _step.Stop();
    group->alpha = 0;
    group->interactable = false;
    _step = menu.GetActionManager().DoAction(
        [this, &menu](bool completed) {
            if (completed) FadeIn(menu.GetActionManager());
        },
        delay);
}

void DelayedFadeInExtension::FadeIn(RoutineManager& scheduler) {
    _step = scheduler.DoRoutine([this](float progress) { group->alpha = progress; }, fadeDuration,
                                [this](bool completed) {
                                    // A fade that was cut short leaves the group inert.
                                    if (!completed) return;
                                    group->alpha = 1;
                                    group->interactable = true;
                                });
}

}  // namespace Varkel
