/*
 * Draws the texture as one box over the object's rectangle, tinted by the colour inherited from
 * Graphic and rounded by the radius.
 */
#include "platform/ui/widgets/raw_image.h"

#include "platform/reflect/describe.h"
#include "platform/render/texture.h"
#include "platform/ui/draw/canvas_painter.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(RawImage, texture, radius);

void RawImage::Paint(CanvasPainter& painter) const {
    if (!texture) return;
    painter.Box({.rect = GetRectTransform().GetRect(), .top = color, .radius = radius, .picture = texture.Get()});
}

}  // namespace Varkel
