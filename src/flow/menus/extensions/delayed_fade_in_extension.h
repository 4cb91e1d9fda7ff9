#pragma once

#include "flow/menus/base_menu.h"

namespace Varkel {

class CanvasGroup;

/// Keeps a part of a menu invisible and inert for a while after each preparation, then fades it in.
class DelayedFadeInExtension : public MenuExtension {
    VARKEL_TYPE(DelayedFadeInExtension, MenuExtension);

    /// Real seconds.
    float delay = 2;
    float fadeDuration = 0.25f;
    Ref<CanvasGroup> group;

    void Prepare(BaseMenu& menu) override;

private:
    void FadeIn(RoutineManager& scheduler);

    RoutineManager::Routine _step;
};

}  // namespace Varkel
