#pragma once

#include <glm/glm.hpp>

#include "platform/math/scalar.h"

namespace Varkel {

/// `*` and `/` between vectors work by component; `==` is exact (see `Approximately`).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kLeft{-1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kBack{0, 0, -1};

/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

// clang-format off
inline Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
inline Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
inline Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
inline Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
inline Vector3 ToVector3(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
/// Between space and the ground plane.
inline Vector2 ToXZ(Vector3 v) { return {v.x, v.z}; }
inline Vector3 FromXZ(Vector2 v, float y = 0) { return {v.x, y, v.y}; }

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
inline float SqrLength(Vector2 v) { return Dot(v, v); }
inline float SqrLength(Vector3 v) { return Dot(v, v); }
inline float Length(Vector2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vector3 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
inline Vector3 Min(Vector3 a, Vector3 b) { return glm::min(a, b); }
inline Vector3 Max(Vector3 a, Vector3 b) { return glm::max(a, b); }
inline Vector3 Abs(Vector3 v) { return glm::abs(v); }
inline Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// A quarter turn anticlockwise.
inline Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
// clang-format on

/// The unit vector, or zero when `v` has no direction.
Vector2 Normalize(Vector2 v);
Vector3 Normalize(Vector3 v);
/// Some unit vector at a right angle to `v`.
Vector3 AnyPerpendicular(Vector3 v);
/// Closer together than `kTinyLength`.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);
bool IsFinite(Vector3 v);

/// In [0, 180]; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Positive anticlockwise.
float SignedAngle(Vector2 from, Vector2 to);
/// Positive when `AngleAxis` about `axis` turns `from` toward `to`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// `direction` and `normal` may have any length.
Vector3 Project(Vector3 v, Vector3 direction);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
Vector2 Reflect(Vector2 v, Vector2 unitNormal);
Vector3 Reflect(Vector3 v, Vector3 unitNormal);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);

/// Blends direction along the arc and length along a line.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// Turns by at most `maxRadians` and changes length by at most `maxLengthDelta`.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

}  // namespace Varkel
