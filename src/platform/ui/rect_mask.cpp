/*
 * Clips the canvas state to the object's rectangle less its padding: a width of 100 with 10 on
 * both sides leaves 80.
 */
#include "platform/ui/rect_mask.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/ui/draw/canvas_painter.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {
namespace {

const TemplateShorthand kMaskKey("mask", "RectMask");

}  // namespace

VARKEL_FIELDS(RectMask, padding);

void RectMask::Modify(CanvasState& state) const {
    state.ClipTo(Inset(RectTransform::Of(*this).GetRect(), padding));
}

}  // namespace Varkel
