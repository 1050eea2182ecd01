#pragma once

#include <optional>
#include <vector>

#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Whether a query finds trigger colliders.
enum class TriggerRule { Collide, Ignore };

/// Queries see colliders where their transforms are now. A cast misses the colliders that it starts inside.
namespace Physics {

Vector3 gravity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity,
                                  LayerMask layers = LayerMask::All(), TriggerRule triggers = TriggerRule::Collide);
/// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::Infinity,
                                   LayerMask layers = LayerMask::All(), TriggerRule triggers = TriggerRule::Collide);
/// The first hit of a box whose centre travels along the ray.
std::optional<RaycastHit> BoxCast(const Ray& path, const Vector3& halfExtents, const Quaternion& rotation = {},
                                  float maxDistance = Math::Infinity, LayerMask layers = LayerMask::All(),
                                  TriggerRule triggers = TriggerRule::Collide);
std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& rotation = {}, LayerMask layers = LayerMask::All(),
                                      TriggerRule triggers = TriggerRule::Collide);

/// The two neither collide nor trigger each other, until told otherwise; switching them off and on changes nothing.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

} // namespace Physics
} // namespace Engine
