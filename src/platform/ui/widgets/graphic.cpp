/*
 * Lists the drawing base's fields for reflection and looks up the rectangle that it draws in.
 */
#include "platform/ui/widgets/graphic.h"

#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(Graphic, color, material, raycastTarget);

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(*this);
}

}  // namespace Varkel
