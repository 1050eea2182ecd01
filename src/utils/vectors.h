#pragma once

#include <array>

#include "engine/math/quaternion.h"

namespace Utils {

/// Up, right, down, left.
inline constexpr std::array<Engine::Vector2Int, 4> Vector2Directions{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

inline Engine::Vector3 ToX(const Engine::Vector3& v, float x) { return {x, v.y, v.z}; }
inline Engine::Vector3 ToY(const Engine::Vector3& v, float y) { return {v.x, y, v.z}; }
inline Engine::Vector3 ToZ(const Engine::Vector3& v, float z) { return {v.x, v.y, z}; }

inline Engine::Vector3 ToVector3(const Engine::Vector3Int& v) { return v; }
inline Engine::Vector3Int ToV3Int(const Engine::Vector2Int& v, int z) { return {v, z}; }
inline Engine::Vector3Int ToV3IntXZ(const Engine::Vector2Int& v) { return {v.x, 0, v.y}; }
inline Engine::Vector2Int XZtoV2Int(const Engine::Vector3Int& v) { return {v.x, v.z}; }
inline Engine::Vector3 ToV3XZ(const Engine::Vector2& v) { return {v.x, 0, v.y}; }
/// Lays x and y on the ground; z is dropped.
inline Engine::Vector3 ToXZ(const Engine::Vector3& v) { return {v.x, 0, v.y}; }
inline Engine::Vector2 XZtoV2(const Engine::Vector3& v) { return {v.x, v.z}; }

/// The position in grid units, rounded half away from zero.
Engine::Vector3Int ToRound(const Engine::Vector3& p, const Engine::Vector3& unitPerGrid = Engine::Vector3(1));

/// Degrees from +y toward +x, from 0 up to but not including 360.
float GetAngle(const Engine::Vector2& start, const Engine::Vector2& target);
/// Degrees from +z toward +x, in the same range.
float GetAngleXZ(const Engine::Vector3& start, const Engine::Vector3& target);
/// Whether the way along the ground from `from` to `to` is within `angleThreshold` degrees of `forward`.
bool IsInAngleXZ(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Vector3& forward,
                 float angleThreshold);

/// Turns by the fraction `delta` toward looking from `from` at `to`; the identity when the two coincide.
Engine::Quaternion LookAt(const Engine::Quaternion& currentRotation, const Engine::Vector3& from,
                          const Engine::Vector3& to, float delta);

Engine::Vector3 RotateAndNormalize(const Engine::Vector3& vector, const Engine::Vector3& eulerAngles);
inline Engine::Vector3 ベクトルをオイラー角を用いて回転させた後に正規化して返す(const Engine::Vector3& vector,
                                                                                const Engine::Vector3& eulerAngles) {
    return RotateAndNormalize(vector, eulerAngles);
}

/// Rotates the vector by Euler angles made of its own coordinates, with coordinate `index` replaced by `degrees`.
Engine::Vector3 RotateVector(const Engine::Vector3& vector, float degrees, int index);

/// The unit vector at right angles to `direction`, on the side away from `forward`; zero when they are parallel.
Engine::Vector3 Direction(const Engine::Vector3& forward, const Engine::Vector3& direction);

/// Whether `close` is strictly nearer to `from` than `far` is.
bool IsCloser(const Engine::Vector3& from, const Engine::Vector3& close, const Engine::Vector3& far);

} // namespace Utils
