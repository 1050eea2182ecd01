/*
 * Converts vectors and quaternions both ways between the engine and Bullet, and poses towards
 * Bullet.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/geometry.h"

namespace Engine {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last, this one takes it first.
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

} // namespace Engine
