/*
 * Measures, projects, turns and moves vectors. Several 2D functions lift their input to z = 0 and
 * reuse the 3D version, so both follow the same rules for tiny lengths. The arc blends split a
 * vector into direction and length, treat each on its own and multiply them again; `SmoothDamp`
 * instead follows a spring whose velocity the caller keeps.
 */
#include "platform/math/vector.h"

#include <algorithm>

#include "platform/math/quaternion.h"

namespace Varkel {
namespace {

/// Turns the unit vector `from` toward `to`; opposite directions pick some way round.
Vector3 Turn(Vector3 from, Vector3 to, float degrees) {
    // Normalising before the zero test sends nearly parallel directions to the fallback axis as
    // well.
    const Vector3 axis = Normalize(Cross(from, Normalize(to)));
    return AngleAxis(degrees, axis == kZero ? AnyPerpendicular(from) : axis) * from;
}

bool HasDirection(Vector3 v) {
    return Length(v) > kTinyLength;
}

}  // namespace

Vector2 Normalize(Vector2 v) {
    return ToVector2(Normalize(ToVector3(v)));
}

Vector3 Normalize(Vector3 v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : kZero;
}

Vector3 AnyPerpendicular(Vector3 v) {
    if (!HasDirection(v)) return kUp;
    v = Normalize(v);
    // Projecting up onto the plane of a nearly vertical `v` would leave almost nothing, so right
    // takes its place there.
    return Normalize(ProjectOnPlane(std::abs(v.y) < 0.9f ? kUp : kRight, v));
}

bool Approximately(Vector2 a, Vector2 b) {
    return Distance(a, b) < kTinyLength;
}

bool Approximately(Vector3 a, Vector3 b) {
    return Distance(a, b) < kTinyLength;
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(ToVector3(from), ToVector3(to));
}

float Angle(Vector3 from, Vector3 to) {
    // A zero vector can give a dot product of -0, for which the arc tangent would be 180 degrees.
    if (SqrLength(from) * SqrLength(to) == 0) return 0;
    // An arc cosine would lose small angles to rounding.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRad2Deg;
}

float SignedAngle(Vector2 from, Vector2 to) {
    // `Sign` gives 1 for zero, so opposite vectors give 180, not -180.
    return Angle(from, to) * Sign(Cross(from, to));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 v, Vector3 direction) {
    const float square = SqrLength(direction);
    // Dividing by the squared length cancels the length of `direction`: (3, 4, 0) onto (2, 0, 0)
    // is 2 * 6 / 4 = 3 along x.
    return square > 0 ? direction * (Dot(v, direction) / square) : kZero;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

Vector2 Reflect(Vector2 v, Vector2 unitNormal) {
    return glm::reflect(v, unitNormal);
}

Vector3 Reflect(Vector3 v, Vector3 unitNormal) {
    return glm::reflect(v, unitNormal);
}

Vector2 ClampLength(Vector2 v, float maxLength) {
    return ToVector2(ClampLength(ToVector3(v), maxLength));
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    // A zero vector fails this test, so it is not divided by its length.
    return SqrLength(v) > maxLength * maxLength ? v / Length(v) * maxLength : v;
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    if (!HasDirection(a) || !HasDirection(b)) return LerpUnclamped(a, b, t);
    // Halfway from (2, 0, 0) to (0, 4, 0) this turns 45 degrees and gives length 3.
    return Turn(Normalize(a), b, Angle(a, b) * t) * LerpUnclamped(Length(a), Length(b), t);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return ToVector2(MoveTowards(ToVector3(current), ToVector3(target), maxDistance));
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // A negative `maxDistance` moves away from the target; the zero test then prevents a division
    // by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta) {
    if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxLengthDelta);
    const float angle = Angle(current, target);
    // Negative `maxRadians` turns away from the target, but no further than directly opposite: at
    // an angle of 60 the limit is -120.
    const float turn = Clamp(maxRadians * kRad2Deg, angle - 180, angle);
    return Turn(Normalize(current), target, turn) * MoveTowards(Length(current), Length(target), maxLengthDelta);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    // Keeps the frequency finite when `smoothTime` is zero or negative.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + frequency * offset) * deltaTime;
    // This is the exact motion of a critically damped spring, not a small-step estimate, so long
    // frames stay stable.
    const Vector3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;

    // Positive when `next` lies beyond the target as seen from `current`: going from 0 to 10, a
    // `next` of 11 gives 10 * 1.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (!overshot) return next;
    // Left as it was, the velocity would carry the next call past the target again.
    velocity = kZero;
    return target;
}

}  // namespace Varkel
