/*
 * Builds, reads and blends rotations. Euler angles and direction pairs are turned into rotations
 * through an axis and an angle, while a look rotation is assembled from three perpendicular axes.
 * The clamped blends limit `t` and pass it to the unclamped ones, which normalise their result.
 */
#include "platform/math/quaternion.h"

namespace Varkel {
namespace {

float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // Rounding must not turn a zero into 359.99999.
    constexpr float kNoise = 1e-4f;
    // For example, -90 gives 270, while -0.00005 is taken as noise and gives 0.
    return degrees < -kNoise ? degrees + 360 : degrees > 0 ? degrees : 0;
}

/// `b` or its negation, which is the same rotation: whichever is nearer to `a`.
Quaternion Nearest(Quaternion a, Quaternion b) {
    return Dot(a, b) < 0 ? -b : b;
}

}  // namespace

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quaternion Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(Quaternion q) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    // Column 2 is the turned forward axis, and `level` is its horizontal length. As that is not
    // negative, pitch stays within 90 degrees of level: a pitch of 100 comes back as 80, with yaw
    // and roll each half a turn further.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are one turn; it is given to yaw.
    if (level < 1e-5) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const float length = Length(axis);
    return length > 0 ? glm::angleAxis(degrees * kDeg2Rad, axis / length) : kIdentity;
}

AngleAndAxis ToAngleAxis(Quaternion q) {
    const Vector3 axis{q.x, q.y, q.z};
    const float sine = Length(axis);
    if (sine == 0) return {};
    // The vector part has the sine of half the angle as its length, hence the doubling. A negative
    // w gives more than 180 degrees, so this is not always the short way round.
    return {2 * std::atan2(sine, q.w) * kRad2Deg, axis / sine};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalize(forward);
    if (z == kZero) return kIdentity;
    const Vector3 x = Normalize(Cross(Normalize(up), z));
    // When `forward` runs along `up`, or `up` is zero, no sideways axis can be found, so roll is
    // left to the shortest turn.
    if (x == kZero) return FromToRotation(kForward, z);
    return Normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalize(from);
    to = Normalize(to);
    const Vector3 axis = Cross(from, to);
    // Opposite directions have no cross product to turn about, and `AngleAxis` would return the
    // identity for a zero axis. Any perpendicular serves for the half turn.
    const bool opposite = Dot(from, to) < 0 && Length(axis) <= kTinyLength;
    return AngleAxis(Angle(from, to), opposite ? AnyPerpendicular(from) : axis);
}

Quaternion Normalize(Quaternion q) {
    return glm::normalize(q);
}

float Dot(Quaternion a, Quaternion b) {
    return glm::dot(a, b);
}

float Angle(Quaternion a, Quaternion b) {
    if (a == b) return 0;
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negation are the same rotation, so the sign of w is dropped, which caps
    // the result at 180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRad2Deg;
}

bool Approximately(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle between them, so this accepts about 0.16
    // degrees.
    return std::abs(Dot(a, b)) > 1 - 1e-6f;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return Normalize(glm::slerp(a, b, t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
    return Normalize(a * (1 - t) + Nearest(a, b) * t);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test matters when `maxDegrees` is negative, which turns away from `to` and would
    // otherwise divide by zero.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace Varkel
