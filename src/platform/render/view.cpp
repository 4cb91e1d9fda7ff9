/*
 * Takes the six clip planes out of a view's matrix and tests world boxes against them, once their
 * centre has been made relative to the camera as that matrix expects.
 */
#include "platform/render/view.h"

namespace Varkel {

Frustum::Frustum(const View& view) : _origin(view.position) {
    const Matrix4 rows = Transpose(view.viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vector3 center = bounds.center - _origin;
    for (const Vector4& plane : _planes) {
        const Vector3 normal(plane);
        // The last term is the box's reach towards the plane. The negated `>=` also turns away a
        // box with NaN in it.
        if (!(Dot(normal, center) + plane.w + Dot(Abs(normal), bounds.extents) >= 0)) return false;
    }
    return true;
}

}  // namespace Varkel
