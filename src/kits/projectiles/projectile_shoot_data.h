#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

/// Launch settings, and the ballistics that turn them into a velocity.
///
/// A target is the offset from the launch point, gravity is signed (negative pulls down) and `rAngle` is an elevation
/// in radians. What cannot be reached gives NaN. With `clamp`, a `Try` settles for the nearest allowed shot, and
/// misses.
struct ProjectileShootData {
    VARKEL_RECORD(ProjectileShootData);

    enum class AimMode { ReduceAngleChooseSlower, ReduceAngleChooseFaster, ReduceSpeed, FixedValues, RelativeHeight };

    /// The two elevations that reach a target.
    struct Results {
        float r1 = 0;
        float r2 = 0;

        std::string ToString() const;
    };

    /// The launch speed, or its cap where the mode chooses a speed.
    float speed = 0;
    /// Degrees: the elevation; its cap in the angle modes; its floor for `RelativeHeight`.
    float angle = 0;
    /// The least share of `angle` or `speed` that the mode may use; for `RelativeHeight`, how high the arc rises.
    float reduceRate = 0;
    AimMode aimMode = AimMode::ReduceAngleChooseSlower;

    static Results CalculateProjectileAngles(float velocity, float gravity, Vector2 target);
    static Vector2 CalculateProjectileVelocity(float rAngle, float gravity, Vector2 target);
    static Vector3 CalculateProjectileVelocity(float rAngle, float gravity, Vector3 target);
    /// The arc rises `relativeHeight` above the higher of its two ends. The target's z is not used.
    static Vector3 CalculateVelocityForRelativeHeight(float gravity, Vector3 target, float relativeHeight, float& time);
    static bool TryCalculateRelativeHeight(float maxSpeed, float gravity, Vector2 target, float rAngle,
                                           float relativeHeight, Vector3& result, bool clamp);

    static Vector3 ToVelocity(float speed, float rAngle);
    /// Whether `value` is in range; if not it becomes the nearer limit, NaN the lower.
    static bool Inside(float& value, float min, float max);

    bool TryCalculateProjectileAngle(float velocity, float gravity, Vector2 target, bool faster, float& result,
                                     bool clamp) const;
    /// False even with `clamp` when no speed reaches the target at this elevation.
    bool TryCalculateProjectileSpeed(float rAngle, float gravity, Vector3 target, Vector3& result, bool clamp) const;

    /// Aims by `aimMode` for a shooter that faces +x; false for a target behind it.
    bool TryCalculatingVelocity(Vector3& velocity, float gravity, Vector3 target, bool clamp) const;
    bool TryCalculatingVelocity(Vector3& velocity, float gravity, Vector3 target, bool facingLeft, bool clamp) const;
};

}  // namespace Varkel
