#pragma once

#include "platform/math/geometry.h"

// World poses and scales come out of a chain of multiplications, so a value that nobody touched may still read back
// a little different. These tell such noise from a change.
namespace Varkel {

inline bool IsSamePlace(Vector3 a, Vector3 b) {
    return SqrLength(a - b) < 2e-4f * 2e-4f;
}

inline bool IsSameTurn(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    return SqrLength(Vector3(turn.x, turn.y, turn.z)) < 1e-5f * 1e-5f;
}

inline bool IsSameScale(Vector3 a, Vector3 b) {
    return SqrLength(a - b) <= 1e-7f * SqrLength(a);
}

inline bool IsFinite(const Pose& pose) {
    return IsFinite(pose.position) && std::isfinite(Dot(pose.rotation, pose.rotation));
}

}  // namespace Varkel
