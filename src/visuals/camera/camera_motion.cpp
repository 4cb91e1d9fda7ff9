/*
 * Works out one step of a camera's approach to a position or rotation, keeping nothing between
 * calls. The scalar overload holds the law; the vector overload runs it per axis, and both
 * rotation forms go through the vector one. The frame size functions are independent of this.
 */
#include "visuals/camera/camera_motion.h"

#include "platform/scene/time.h"

namespace Varkel {

float CameraMotion::CameraApproach(float target, float currentPos, float amount, float /*oldPos*/, float dt) {
    const float distance = std::abs(target - currentPos);
    // At distance 8 with an amount of 4 the speed is sqrt(64) = 8, so a dt of 0.1 moves 0.8. At
    // distance 2 it has fallen to 4.
    const float brakingSpeed = std::sqrt(2 * distance * amount);
    // A negative amount makes the root NaN, which is what triggers the snap.
    return std::isnan(brakingSpeed) ? target : MoveTowards(currentPos, target, brakingSpeed * dt);
}

Vector3 CameraMotion::CameraApproach(Vector3 target, Vector3 currentPos, Vector3 amount, Vector3 oldPos, float dt) {
    Vector3 next;
    for (int i = 0; i < 3; ++i) next[i] = CameraApproach(target[i], currentPos[i], amount[i], oldPos[i], dt);
    return next;
}

Quaternion CameraMotion::ApproachRotation(Quaternion target, Quaternion current, float amount, Quaternion /*prev*/,
                                          float dt) {
    const Vector3 targetAngles = EulerAngles(target);
    Vector3 remaining = EulerAngles(current);
    // From here `remaining` holds turns, not angles: 350 towards 10 becomes 20, not -340.
    NormalizeEuler(remaining, targetAngles);
    // The turn shrinks towards zero and what is left is taken off the target. If 20 shrinks to 15,
    // the result is 10 - 15 = -5, the same as 355.
    return Euler(targetAngles - CameraApproach(kZero, remaining, Vector3(amount), remaining, dt));
}

Quaternion CameraMotion::ApproachRotationOld(Quaternion target, Quaternion current, float amount, Quaternion prev,
                                             float dt) {
    const auto approach = [&](Vector3 axis) {
        return CameraApproach(target * axis, current * axis, Vector3(amount), prev * axis, dt);
    };
    return LookRotation(approach(kForward), approach(kUp));
}

void CameraMotion::NormalizeEuler(Vector3& euler, Vector3 target) {
    for (int i = 0; i < 3; ++i) euler[i] = DeltaAngle(euler[i], target[i]);
}

void CameraMotion::ToComponents(Quaternion quaternion, Vector3& forward, Vector3& up) {
    forward = quaternion * kForward;
    up = quaternion * kUp;
}

Vector2 CameraMotion::CalculateFrameSize(float fov, float aspect, float distance) {
    // A fov of 90 gives 2 * tan(45°) = 2, so at distance 5 the height is 10.
    return CalculateFrameSizeWithTan(2 * std::tan(fov / 2 * kDeg2Rad), aspect, distance);
}

Vector2 CameraMotion::CalculateFrameSizeWithTan(float tanFov, float aspect, float distance) {
    const float height = tanFov * distance;
    return {height * aspect, height};
}

float CameraMotion::DeltaTime() {
    return Time::UnscaledDelta();
}

}  // namespace Varkel
