#pragma once

#include <string>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace Utils {

/// Each replaces one coordinate of the world position.
void ToX(Engine::Transform& transform, float x);
void ToY(Engine::Transform& transform, float y);
void ToZ(Engine::Transform& transform, float z);

void ToLocalX(Engine::Transform& transform, float x);
void ToLocalY(Engine::Transform& transform, float y);
void ToLocalZ(Engine::Transform& transform, float z);
/// Replaces the local scale on axis `index`.
void ToLocalScale(Engine::Transform& transform, int index, float p);

/// The names from the root down, as in "Shop/Table/Leg".
std::string GetNameWithHierarchy(const Engine::Transform& transform);

/// Turns by the fraction `delta` toward looking at the point, and gives the new world rotation.
Engine::Quaternion LookAt(Engine::Transform& transform, const Engine::Vector3& to, float delta);
/// Turns the object's up side toward the point.
void LookAt2D(Engine::Transform& transform, const Engine::Vector3& to);
inline void LookAt2D(Engine::Transform& transform, const Engine::Transform& to) { LookAt2D(transform, to.position()); }

/// A local box in world space. Rotation moves its centre and does not widen it.
Engine::Bounds Transform(const Engine::Bounds& self, const Engine::Transform& transform);

/// Maps two opposite corners from local to world space, and back. A flipped axis gives a negative size.
Engine::Rect TransformRect(const Engine::Transform& transform, const Engine::Rect& rect);
Engine::Rect InverseTransformRect(const Engine::Transform& transform, const Engine::Rect& rect);

/// The first of the transforms nearest to the point; empty when there are none.
template <class Transforms>
Engine::Ref<Engine::Transform> GetClosest(const Engine::Vector3& worldPoint, const Transforms& transforms) {
    Engine::Ref<Engine::Transform> closest;
    float leastDistance = 0;
    for (const auto& transform : transforms) {
        const float distance = glm::distance(worldPoint, transform->position());
        if (closest && !(distance < leastDistance)) continue;
        closest = transform;
        leastDistance = distance;
    }
    return closest;
}

} // namespace Utils
