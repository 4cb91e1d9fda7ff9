/*
 * Teaches gmock to print vectors and rotations and to compare them within a tolerance. The
 * printers stand in glm, the namespace of the types themselves, because gmock finds PrintTo by
 * argument-dependent lookup.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/math/math.h"

namespace glm {

template <length_t Size, class T>
void PrintTo(const vec<Size, T>& v, std::ostream* out) {
    // The separator comes before each component but the first, which gives "(1, 2, 3)".
    for (length_t i = 0; i < Size; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

inline void PrintTo(const quat& q, std::ostream* out) {
    *out << "Euler" << testing::PrintToString(Varkel::EulerAngles(q));
}

}  // namespace glm

namespace Varkel {

// The tolerance is inclusive, so a distance equal to it still matches.
MATCHER_P2(IsWithinDistance, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

MATCHER_P2(IsWithinDegrees, expected, tolerance, "") {
    return Angle(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(position, IsNear({1, 2, 3}))`
inline auto IsNear(Vector3 expected, float distance = 1e-3f) {
    return IsWithinDistance(expected, distance);
}

inline auto IsNear2(Vector2 expected, float distance = 1e-3f) {
    return IsWithinDistance(expected, distance);
}

inline auto IsTurnedLike(Quaternion expected, float degrees = 0.05f) {
    return IsWithinDegrees(expected, degrees);
}

}  // namespace Varkel
