#pragma once

#include "platform/ui/layout/layout.h"
#include "platform/ui/text/text_block.h"
#include "platform/ui/widgets/graphic.h"

namespace Varkel {

/// Plain or rich text on a canvas.
class Label : public Graphic, public TextBlock, public ILayoutElement {
    VARKEL_TYPE(Label, Graphic);

    Vector4 padding;  ///< Left, bottom, right, top.

    /// What the text covers now, in the object's own space.
    Rect TextBounds() const;

    float PreferredSize(RectAxis axis) const override;
    void Paint(CanvasPainter& painter) const override;

private:
    Rect Box() const;
};

}  // namespace Varkel
