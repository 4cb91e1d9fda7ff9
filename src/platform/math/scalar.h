#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace Varkel {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kFloatMax = std::numeric_limits<float>::max();
/// The smallest float above zero.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp this is defined for crossed limits (`min` is tested first) and passes NaN through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Blends with `t` clamped to [0, 1], as every `Lerp` does.
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0;
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

/// Steps at most `maxDelta` toward `target` without passing it.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// Wraps `t` into [0, length].
float Repeat(float t, float length);
/// Bounces `t` between 0 and `length`.
float PingPong(float t, float length);
/// The shortest turn from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
/// Blends from `from` to `to`, easing in and out.
float SmoothStep(float from, float to, float t);
/// A critically damped spring that arrives in about `smoothTime`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);
/// Smooth noise in about [0, 1] with features one unit wide.
float PerlinNoise(float x, float y);

/// Halves go to the even neighbour.
float Round(float value);
/// Truncates. NaN and values that do not fit give the lowest int; so do the three below.
int ToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

}  // namespace Varkel
