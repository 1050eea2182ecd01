#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "utils/layer_masks.h"
#include "utils/sequence.h"

namespace Engine {
class BoxCollider;
class Camera;
class Collider2D;
} // namespace Engine

namespace Utils {

/// The centre of the bottom face of the collider's world box.
Engine::Vector3 GetBottomPosition(const Engine::Collider& collider);

/// Whether this collider is the first thing that the ray hits.
bool IsRayHitting(const Engine::Collider& collider, const Engine::Ray& ray, float distance = Engine::Math::Infinity,
                  Engine::LayerMask layerMask = Engine::LayerMask::All(),
                  Engine::TriggerRule triggers = Engine::TriggerRule::Collide);

/// What lies in a box of the collider's own size at its object's pose; its scale and its centre are not heeded.
std::vector<Engine::Ref<Engine::Collider>> Overlap(const Engine::BoxCollider& box,
                                                   Engine::LayerMask layerMask = Engine::LayerMask::All(),
                                                   Engine::TriggerRule triggers = Engine::TriggerRule::Collide);

/// What lies in a copy of the collider's world box that stands on top of it.
std::vector<Engine::Ref<Engine::Collider>> OverlapAbove(const Engine::Collider& collider, Engine::LayerMask layerMask,
                                                        Engine::TriggerRule triggers);

/// The `T` of each collider that `OverlapAbove` finds, or an empty handle where it has none. The height is not used.
template <class T>
Sequence<Engine::Ref<T>> FindAbove(Engine::Ref<Engine::Collider> collider, float /*height*/,
                                   Engine::LayerMask layerMask = Engine::LayerMask::All(),
                                   Engine::TriggerRule triggers = Engine::TriggerRule::Collide) {
    return Sequence<Engine::Ref<T>>([=]() -> Walk<Engine::Ref<T>> {
        const auto above = OverlapAbove(*collider, layerMask, triggers);
        for (const Engine::Ref<Engine::Collider>& other : above) co_yield other->Find<T>();
    });
}

/// Moves the collider's object on x and y until the collider's world box lies inside the target.
void EnsureInsideBounds(Engine::Collider2D& collider, const Engine::Bounds& targetBounds);

/// The direction between what lies under two screen points; nothing when either ray misses.
std::optional<Engine::Vector3> TryGetDirectionFromTouch(const Engine::Camera& camera,
                                                        const Engine::Vector2& fromScreenPoint,
                                                        const Engine::Vector2& toScreenPoint,
                                                        Engine::LayerMask layerMask, float distance);
std::optional<Engine::Vector3> TryGetDirectionFromTouch(const Engine::Camera& camera,
                                                        const Engine::Vector2& fromScreenPoint,
                                                        const Engine::Vector2& toScreenPoint, float distance,
                                                        LayerNames layerNames);

} // namespace Utils
