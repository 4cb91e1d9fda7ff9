/*
 * Solves launch velocities for a projectile under constant gravity. TryCalculatingVelocity is the
 * entry point: it picks a solver by `aimMode`, and the overload with `facingLeft` mirrors the
 * problem so that the solvers deal only with targets towards +x. The static functions hold the
 * plain formulas, while the `Try` functions add the limits from `speed`, `angle` and `reduceRate`.
 * Unreachable targets travel through the formulas as NaN, so the comparisons are arranged to catch
 * it.
 */
#include "kits/projectiles/projectile_shoot_data.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ProjectileShootData, speed, angle, reduceRate, aimMode);

std::string ProjectileShootData::Results::ToString() const {
    return Format("({0}, {1})", r1, r2);
}

ProjectileShootData::Results ProjectileShootData::CalculateProjectileAngles(float velocity, float gravity,
                                                                            Vector2 target) {
    const float sightLine = std::atan(target.y / target.x);
    // Putting the target into the flight equation gives sin(2 * elevation - sightLine) = this asin
    // argument, hence the two solutions below. For target (10, 0), gravity -10 and squared speed
    // 200 the argument is 0.5, so the elevations are 15 and 75 degrees. Above 1 the target is out
    // of range and asin gives NaN.
    const float spread = std::asin((target.y - gravity * target.x * target.x / (velocity * velocity)) / Length(target));
    return {(sightLine + spread) / 2, (sightLine + kPi - spread) / 2};
}

Vector2 ProjectileShootData::CalculateProjectileVelocity(float rAngle, float gravity, Vector2 target) {
    const Vector2 aim{std::cos(rAngle), std::sin(rAngle)};
    // Cross is negative while the target lies below the line of aim, which cancels negative
    // gravity under the root. At 45 degrees, target (10, 0) and gravity -10 this is sqrt(-1000 /
    // -10), a speed of 10.
    return aim * std::sqrt(gravity * target.x * target.x / (2 * aim.x * Cross(aim, target)));
}

Vector3 ProjectileShootData::CalculateProjectileVelocity(float rAngle, float gravity, Vector3 target) {
    const float range = Length(ToXZ(target));
    const Vector2 velocity = CalculateProjectileVelocity(rAngle, gravity, Vector2(range, target.y));
    return FromXZ(ToXZ(target) * (velocity.x / range), velocity.y);
}

Vector3 ProjectileShootData::CalculateVelocityForRelativeHeight(float gravity, Vector3 target, float relativeHeight,
                                                                float& time) {
    const float top = std::max(target.y, 0.f) + relativeHeight;
    const float rising = std::sqrt(-2 * top / gravity);
    // Climb time plus fall time from the top to the target. Gravity -10, target (6, -15) and
    // height 5 give a top of 5, 1 second up and 2 down, so the velocity is (2, 10).
    time = rising + std::sqrt(2 * (target.y - top) / gravity);
    return {target.x / time, -gravity * rising, 0};
}

bool ProjectileShootData::TryCalculateRelativeHeight(float maxSpeed, float gravity, Vector2 target, float rAngle,
                                                     float relativeHeight, Vector3& result, bool clamp) {
    float time = 0;
    result = CalculateVelocityForRelativeHeight(gravity, ToVector3(target), relativeHeight, time);
    float squareSpeed = SqrLength(result);
    // Written as a negation so that a NaN speed also counts as too fast.
    if (!(squareSpeed < maxSpeed * maxSpeed)) {
        if (!clamp) return false;
        result = Normalize(result) * maxSpeed;
        squareSpeed = maxSpeed * maxSpeed;
    }
    const float sine = std::sin(rAngle);
    // Compares squared sines of elevation. With a floor of 30 degrees, (10, 2) gives 4 / 104,
    // below 0.25, and clamping turns it to about (8.8, 5.1) at unchanged speed, so the speed cap
    // above still holds.
    if (result.y * result.y / squareSpeed >= sine * sine) return true;
    if (!clamp) return false;
    result.y = sine * std::sqrt(squareSpeed);
    result.x = std::sqrt(std::max(squareSpeed - result.y * result.y, 0.f));
    return true;
}

Vector3 ProjectileShootData::ToVelocity(float speed, float rAngle) {
    return {std::cos(rAngle) * speed, std::sin(rAngle) * speed, 0};
}

bool ProjectileShootData::Inside(float& value, float min, float max) {
    if (value >= min && value <= max) return true;
    value = value > max ? max : min;
    return false;
}

bool ProjectileShootData::TryCalculateProjectileAngle(float velocity, float gravity, Vector2 target, bool faster,
                                                      float& result, bool clamp) const {
    const float highest = angle * kDeg2Rad;
    auto [r1, r2] = CalculateProjectileAngles(velocity, gravity, target);
    // Both checks must run, since each also clamps its angle. With `angle` 60 and `reduceRate`
    // 0.5, solutions of 15 and 75 degrees become 30 and 60, and `faster` then takes the flatter
    // 30.
    const bool firstFits = Inside(r1, highest * reduceRate, highest);
    const bool secondFits = Inside(r2, highest * reduceRate, highest);
    if (!firstFits && !secondFits && !clamp) {
        result = kNaN;
        return false;
    }
    if (firstFits != secondFits) {
        result = firstFits ? r1 : r2;
    } else {
        result = faster ? std::min(r1, r2) : std::max(r1, r2);
    }
    return true;
}

bool ProjectileShootData::TryCalculateProjectileSpeed(float rAngle, float gravity, Vector3 target, Vector3& result,
                                                      bool clamp) const {
    result = CalculateProjectileVelocity(rAngle, gravity, target);
    float squareSpeed = SqrLength(result);
    const float slowest = reduceRate * speed;
    if (Inside(squareSpeed, slowest * slowest, speed * speed)) return true;
    // Inside has already turned a NaN square into the lower limit, so the vector itself is tested:
    // without a finite direction there is nothing to rescale.
    if (!clamp || !IsFinite(result)) return false;
    result = Normalize(result) * std::sqrt(squareSpeed);
    return true;
}

bool ProjectileShootData::TryCalculatingVelocity(Vector3& velocity, float gravity, Vector3 target, bool clamp) const {
    velocity = kZero;
    if (target.x < 0) return false;
    float elevation = angle * kDeg2Rad;
    switch (aimMode) {
        case AimMode::ReduceAngleChooseSlower:
        case AimMode::ReduceAngleChooseFaster: {
            const bool faster = aimMode == AimMode::ReduceAngleChooseFaster;
            if (!TryCalculateProjectileAngle(speed, gravity, ToVector2(target), faster, elevation, clamp)) return false;
            [[fallthrough]];
        }
        case AimMode::FixedValues: velocity = ToVelocity(speed, elevation); return true;
        case AimMode::RelativeHeight:
            return TryCalculateRelativeHeight(speed, gravity, ToVector2(target), elevation, reduceRate, velocity,
                                              clamp);
        // ReduceSpeed lands here, the one mode that uses the target's z.
        default: return TryCalculateProjectileSpeed(elevation, gravity, target, velocity, clamp);
    }
}

bool ProjectileShootData::TryCalculatingVelocity(Vector3& velocity, float gravity, Vector3 target, bool facingLeft,
                                                 bool clamp) const {
    // The same flip serves both ways: it turns a target on the left into one ahead, then turns the
    // solved velocity back.
    const Vector3 mirror{facingLeft ? -1 : 1, 1, 1};
    const bool found = TryCalculatingVelocity(velocity, gravity, target * mirror, clamp);
    velocity *= mirror;
    return found;
}

}  // namespace Varkel
