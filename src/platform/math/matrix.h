#pragma once

#include "platform/math/quaternion.h"

namespace Varkel {

/// Indexed [column][row], the identity by default. `a * b` applies `b` first.
using Matrix4 = glm::mat4;

/// Scales, then rotates, then translates.
Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);

/// For an affine matrix: no perspective division.
inline Vector3 MultiplyPoint(const Matrix4& m, Vector3 point) {
    return Vector3(m[0] * point.x + m[1] * point.y + m[2] * point.z + m[3]);
}
/// Leaves out the translation.
inline Vector3 MultiplyVector(const Matrix4& m, Vector3 vector) {
    return Vector3(m[0] * vector.x + m[1] * vector.y + m[2] * vector.z);
}
/// With perspective division.
Vector3 ProjectPoint(const Matrix4& m, Vector3 point);

/// All zero when `m` has no inverse.
Matrix4 Inverse(const Matrix4& m);
Matrix4 Transpose(const Matrix4& m);

}  // namespace Varkel
