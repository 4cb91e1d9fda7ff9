#pragma once

#include "platform/math/math.h"

namespace Varkel {

/// A place within a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The place as shares of the rectangle's size, from (0, 0) at the bottom left to (1, 1).
inline Vector2 ToShares(Alignment alignment) {
    return Vector2(int(alignment) % 3, int(alignment) / 3) / 2.f;
}

/// Indexes a `Vector2`.
enum RectAxis { kHorizontal, kVertical };

}  // namespace Varkel
