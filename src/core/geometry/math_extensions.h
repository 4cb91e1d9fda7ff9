#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/math/vector.h"

namespace Varkel::MathExtensions {

inline constexpr float Epsilon = 1e-4f;

/// Wraps into (-180, 180].
inline float DeltaDegree(float degree) {
    return DeltaAngle(0, degree);
}

/// Wraps into (-pi, pi].
inline float DeltaRadian(float angle) {
    const float wrapped = Repeat(angle, 2 * kPi);
    return wrapped > kPi ? wrapped - 2 * kPi : wrapped;
}

/// The blend factor for a frame of any length that closes in as fast as `targetRateFor60Fps` does at 60 frames a
/// second.
inline float CalculateLerpAmount(float targetRateFor60Fps, float deltaTime) {
    return 1 - std::pow(1 - targetRateFor60Fps, 60 * deltaTime);
}

/// Less than `Epsilon` apart.
inline bool ApproximatelyClose(float a, float b) {
    return std::abs(a - b) < Epsilon;
}

inline bool ApproximatelyClose(Vector3 a, Vector3 b) {
    return ApproximatelyClose(a.x, b.x) && ApproximatelyClose(a.y, b.y) && ApproximatelyClose(a.z, b.z);
}

inline bool LayerMaskContains(uint32_t layerMask, int objectLayer) {
    return layerMask >> (objectLayer & 31) & 1;
}

}  // namespace Varkel::MathExtensions
