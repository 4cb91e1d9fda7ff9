#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/vector.h"

namespace Varkel {

/// Constructed as (w, x, y, z), the identity by default. `a * b` applies `b` first; `q * v` turns a vector.
using Quaternion = glm::quat;

inline constexpr Quaternion kIdentity{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
/// The inverse of `Euler`, each angle in [0, 360).
Vector3 EulerAngles(Quaternion q);

/// The identity when `axis` is zero.
Quaternion AngleAxis(float degrees, Vector3 axis);
struct AngleAndAxis {
    /// In [0, 360].
    float angle = 0;
    Vector3 axis = kRight;
};
AngleAndAxis ToAngleAxis(Quaternion q);

/// Axis times radians, the short way round.
inline Vector3 RotationVector(Quaternion q) {
    const Vector3 axis = Vector3(q.x, q.y, q.z) * Sign(q.w);
    const float sine = Length(axis);
    return axis * (sine < kTinyLength ? 2 : 2 * std::atan2(sine, std::abs(q.w)) / sine);
}

/// Points z along `forward` with y as near to `up` as can be; the identity when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// The shortest turn between two directions; the identity when either is zero.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Of a unit quaternion. The all-zero quaternion, which turns nothing, stays as it is.
inline Quaternion Inverse(Quaternion q) {
    return glm::conjugate(q);
}
/// The identity when `q` is all zero.
Quaternion Normalize(Quaternion q);
float Dot(Quaternion a, Quaternion b);
/// In [0, 180].
float Angle(Quaternion a, Quaternion b);
bool Approximately(Quaternion a, Quaternion b);

/// All blends take the short way round and return a unit quaternion.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace Varkel
