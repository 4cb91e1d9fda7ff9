/*
 * Builds matrices from position, rotation and scale, and projects, inverts and transposes them
 * through glm.
 */
#include "platform/math/matrix.h"

namespace Varkel {

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Vector3 ProjectPoint(const Matrix4& m, Vector3 point) {
    const Vector4 projected = m * Vector4(point, 1);
    return Vector3(projected) / projected.w;
}

Matrix4 Inverse(const Matrix4& m) {
    // A determinant that is zero, subnormal, infinite or NaN counts as having no inverse, which
    // avoids dividing by it.
    return std::isnormal(glm::determinant(m)) ? glm::inverse(m) : Matrix4(0);
}

Matrix4 Transpose(const Matrix4& m) {
    return glm::transpose(m);
}

}  // namespace Varkel
