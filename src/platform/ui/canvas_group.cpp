/*
 * Applies a group's fade and pointer blocking to the state that is passed down the tree.
 */
#include "platform/ui/canvas_group.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/ui/draw/canvas_state.h"

namespace Varkel {
namespace {

const TemplateShorthand kGroupKey("group", "CanvasGroup");

}  // namespace

VARKEL_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts);

void CanvasGroup::Modify(CanvasState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
    state.tint.a *= Clamp01(alpha);
    state.blocksPointers &= blocksRaycasts;
}

}  // namespace Varkel
