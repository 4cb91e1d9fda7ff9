#pragma once

#include <optional>

#include "platform/ui/widgets/graphic.h"

namespace Varkel {

class Sprite;

/// A sprite, sliced if it has a border, or without one a box. All of a box's shading follows from `color`.
class Image : public Graphic {
    VARKEL_TYPE(Image, Graphic);

    /// The way an image grows as it fills. The two turning ways start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    Ref<Sprite> sprite;
    bool keepAspect = true;
    Fill fill = Fill::Right;
    float fillAmount = 1;

    float radius = 0;               ///< Of the corners; anything large makes a pill or a disc.
    float shadow = 0;               ///< How far it seems to float.
    std::optional<Color> gradient;  ///< The colour at the bottom.
    float shade = 0;                ///< Makes the top lighter and the bottom deeper, 0 to 1.
    float lip = 0;                  ///< Height of a darker edge along the bottom.
    float gloss = 0;                ///< Opacity of a highlight near the top.
    float border = 0;
    Color borderColor = kWhite;
    float blur = 0;  ///< Fades the edge over this distance, for a glow.

    void Paint(CanvasPainter& painter) const override;
};

}  // namespace Varkel
