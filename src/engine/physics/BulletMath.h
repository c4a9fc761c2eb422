/*
 * Converts vectors and quaternions both ways. Mind the order: Bullet's quaternion is built with w
 * last, ours with w first.
 */
#pragma once

// Between our vectors and Bullet's.

#include "engine/Math.h"

#include <LinearMath/btQuaternion.h>

namespace vc {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace vc
