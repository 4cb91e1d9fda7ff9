#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace Varkel {

/// Positive for an anticlockwise outline.
float SignedArea(std::span<const Vector2> outline);

/// Clips ears off an anticlockwise outline: three indices a triangle.
std::vector<int> Triangulate(std::span<const Vector2> outline);

}  // namespace Varkel
