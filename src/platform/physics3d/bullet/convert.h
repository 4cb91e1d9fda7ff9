#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/geometry.h"

// Handedness is only a matter of how the axes are drawn, so the numbers carry over as they are.
namespace Varkel::Bullet {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

inline Pose FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

}  // namespace Varkel::Bullet
