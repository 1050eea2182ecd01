#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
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

/// Calls `visit` with each collider of those layers whose body is awake, and its bounds as the last physics step left
/// them: whatever could touch something at rest. `visit` may wake or put to sleep bodies, and add or remove them; it
/// is called for those awake when the walk began, while they stay so.
void ForEachAwake(LayerMask layers, const std::function<void(Collider&, const Bounds&)>& visit);
/// Raised with the bounds of a solid without a body that comes, goes or moves, once where it was and once where it is.
/// Its subscribers must change nothing in the physics.
Event<const Collider&, const Bounds&>& sceneryChanged();

/// The two neither collide nor trigger each other, until told otherwise; switching them off and on changes nothing.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

} // namespace Physics
} // namespace Engine
