/*
 * Fits text into the object's rectangle less its padding; painting, bounds and height all work
 * from that same inner box.
 */
#include "platform/ui/widgets/label.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/ui/draw/canvas_painter.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {
namespace {

const TemplateShorthand kLabelKey("label", "Label");
const TemplateShorthand kTextKey("text", "Label", "text");

}  // namespace

VARKEL_DESCRIBE(Label) {
    DescribeText(type);
    VARKEL_STORE(padding);
}

Rect Label::TextBounds() const {
    return BoundsIn(Box());
}

// The height depends on the present width of the box, so the width must be settled before the
// height is asked for.
float Label::PreferredSize(RectAxis axis) const {
    return (axis == kHorizontal ? Measure() : Measure(Box().width))[axis] + padding[axis] + padding[axis + 2];
}

void Label::Paint(CanvasPainter& painter) const {
    PaintIn(painter, Box(), color);
}

Rect Label::Box() const {
    return Inset(GetRectTransform().GetRect(), padding);
}

}  // namespace Varkel
