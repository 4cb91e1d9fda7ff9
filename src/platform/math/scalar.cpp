/*
 * Steps, wraps, eases and rounds single numbers. The angle functions first reduce the difference
 * to its shortest turn and then work from `current`, so their results may lie outside 0 to 360.
 */
#include "platform/math/scalar.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "platform/math/vector.h"

namespace Varkel {

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    // From 350 to 10 with a step of 15, the turn is 20 and the result 365; a step of 30 returns
    // `target` itself, 10.
    return std::abs(turn) < maxDelta ? target : MoveTowards(current, current + turn, maxDelta);
}

float Repeat(float t, float length) {
    // For -30 and 360 the floor is -1, which gives 330. The clamp trims rounding that strays
    // outside the range.
    return Clamp(t - std::floor(t / length) * length, 0, length);
}

float PingPong(float t, float length) {
    // With length 3, a `t` of 5 is 2 past the peak and gives 1.
    return length - std::abs(Repeat(t, length * 2) - length);
}

float DeltaAngle(float current, float target) {
    const float turn = Repeat(target - current, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Runs the vector version along x alone, then copies the new velocity back for the next call.
    Vector3 velocities{velocity, 0, 0};
    const Vector3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, velocities, smoothTime, maxSpeed, deltaTime);
    velocity = velocities.x;
    return next.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
    // The second bound lets two zeros match, since the relative one would be 0 and the test is
    // strict. Against 0 it accepts only the tiniest values.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8);
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

float Round(float value) {
    return std::nearbyint(value);
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting a double that does not fit is undefined, so the range is tested first. The limits
    // reach one further because 2147483647.9 still truncates to a valid int; NaN fails both tests.
    const bool fits = value > Limits::min() - 1.0 && value < Limits::max() + 1.0;
    return fits ? static_cast<int>(value) : Limits::min();
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

}  // namespace Varkel
