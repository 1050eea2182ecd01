#pragma once

#include <glm/common.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>
#include <glm/geometric.hpp>

#include "engine/math/scalar.h"

namespace Engine {

/// Vectors start at zero. glm supplies dot, cross, length, distance, min, max and abs.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

/// Space is left-handed.
namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

namespace Math {

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

/// The zero vector when the length is 0.00001 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? glm::normalize(v) * maxLength : v;
}

/// The unsigned angle in degrees; 0 when either vector is zero.
template <glm::length_t N>
float Angle(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RadToDeg;
}

template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& v) {
    for (glm::length_t i = 0; i < N; ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}

/// Divides per axis; an axis whose divisor is zero gives zero.
inline Vector3 DivideOrZero(const Vector3& v, const Vector3& by) {
    return {by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0};
}

/// The vector with its height removed.
inline Vector3 Flattened(const Vector3& v) { return {v.x, 0, v.z}; }

} // namespace Math
} // namespace Engine
