#pragma once

#include "platform/math/quaternion.h"

namespace Varkel {

/// The law by which every camera follows its target, and the framing sums that go with it.
///
/// A follower moves at the speed from which a constant braking of `amount` (units or degrees a second squared) would
/// stop it on the target, so it arrives in finite time and never overshoots. An `amount` of 0 stands still and a
/// negative one snaps. The law has no memory: the value of the step before is accepted and not used.
struct CameraMotion {
    static float CameraApproach(float target, float currentPos, float amount, float oldPos, float dt);
    /// Each axis on its own.
    static Vector3 CameraApproach(Vector3 target, Vector3 currentPos, Vector3 amount, Vector3 oldPos, float dt);

    /// Each Euler angle on its own, the short way round.
    static Quaternion ApproachRotation(Quaternion target, Quaternion current, float amount, Quaternion prev, float dt);
    /// Moves the forward and the up vector instead of the angles.
    static Quaternion ApproachRotationOld(Quaternion target, Quaternion current, float amount, Quaternion prev,
                                          float dt);

    /// Replaces each angle of `euler` by the shortest turn from it to `target`.
    static void NormalizeEuler(Vector3& euler, Vector3 target);
    static void ToComponents(Quaternion quaternion, Vector3& forward, Vector3& up);

    /// The width and height in view at `distance`, for a vertical field of view of `fov` degrees.
    static Vector2 CalculateFrameSize(float fov, float aspect, float distance);
    /// The same, with `tanFov` twice the tangent of half the field of view.
    static Vector2 CalculateFrameSizeWithTan(float tanFov, float aspect, float distance);

    /// The frame's unscaled time: cameras keep their pace in slow motion.
    static float DeltaTime();
};

}  // namespace Varkel
