#pragma once

#include "platform/ui/widgets/graphic.h"

namespace Varkel {

class Texture;

/// Stretches a texture, such as the one a camera draws into, over its rectangle. Without one it draws nothing.
class RawImage : public Graphic {
    VARKEL_TYPE(RawImage, Graphic);

    Ref<Texture> texture;
    float radius = 0;

    void Paint(CanvasPainter& painter) const override;
};

}  // namespace Varkel
