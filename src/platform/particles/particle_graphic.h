#pragma once

#include "platform/ui/widgets/graphic.h"

namespace Varkel {

/// Draws the particles of its object among the elements of a menu. A system under a canvas adds one by itself.
class ParticleGraphic : public Graphic {
    VARKEL_TYPE(ParticleGraphic, Graphic);

    void Paint(CanvasPainter& painter) const override;

protected:
    /// An emitter is a point, and needs no rectangle.
    void OnCreate() override {}
};

}  // namespace Varkel
