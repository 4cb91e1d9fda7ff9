#pragma once

#include "platform/math/color.h"

namespace Varkel {
class Renderer;
}

namespace Varkel::Kolvark {

/// Sets the colour and emission of one material, on this renderer only.
void Paint(Renderer& renderer, int slot, Color color, Color emission);
/// Gives every material `color` as both.
void Paint(Renderer& renderer, Color color);

}  // namespace Varkel::Kolvark
