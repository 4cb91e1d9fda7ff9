#pragma once

#include "platform/ui/widgets/graphic.h"

namespace Varkel {

/// An invisible area that catches pointers.
class NonDrawingGraphic : public Graphic {
    VARKEL_TYPE(NonDrawingGraphic, Graphic);

    NonDrawingGraphic() { raycastTarget = true; }

    void Paint(CanvasPainter&) const override {}
};

}  // namespace Varkel
