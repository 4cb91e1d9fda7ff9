/*
 * Converts points into and out of a pose's local space, and expresses one pose in the frame of
 * another.
 */
#pragma once

#include "platform/math/geometry.h"

namespace Varkel::PoseExtensions {

/// `pose` as seen from `source`.
inline Pose GetInverseTransformedBy(const Pose& pose, const Pose& source) {
    // The inverse multiplies from the left, so a pose taken against itself gives the identity
    // rotation.
    return {source.InverseTransformPoint(pose.position), Inverse(source.rotation) * pose.rotation};
}

inline Vector3 TransformPoint(const Pose& pose, Vector3 point) {
    return pose.TransformPoint(point);
}

inline Vector3 InverseTransformPoint(const Pose& pose, Vector3 point) {
    return pose.InverseTransformPoint(point);
}

}  // namespace Varkel::PoseExtensions
