/*
 * Answers questions about the physics world in two stages: the world finds the volumes near a box,
 * then the exact shapes are tested. Rays and box casts share ForEachHit, which differs between
 * them only in the test and in the size of what travels. Directions are normalized first, so
 * distances are in world units however long the given direction is. IgnoreCollision writes to both
 * colliders, and the remaining functions pass on what the world offers.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <functional>

#include "engine/core/shared.h"
#include "engine/physics/world/physics_world.h"

namespace Engine::Physics {
namespace {

// Caps the default infinite distance, since an infinite sweep would have no usable box.
constexpr float FarthestCast = 1e5f;

template <class Visit>
void ForEachWithin(const Bounds& box, LayerMask layers, TriggerRule triggers, Visit visit) {
    // The box only narrows the choice; a caller that needs a true hit tests the shape itself.
    for (Volume* volume : Shared<PhysicsWorld>().Find(box, layers.bits)) {
        if (!(volume->isTrigger && triggers == TriggerRule::Ignore)) visit(*volume);
    }
}

/// `cast` tests one shape against a unit ray of a given length.
template <class Cast, class Visit>
void ForEachHit(const Ray& ray, const Vector3& size, float maxDistance, LayerMask layers, TriggerRule triggers,
                Cast cast, Visit visit) {
    const Ray unit{ray.origin, Math::Normalized(ray.direction)};
    // Written with negations so that NaN fails too. A distance of zero is allowed, a negative one
    // is not.
    if (!Math::IsFinite(unit.origin) || !(Math::SqrLength(unit.direction) > 0) || !(maxDistance >= 0)) return;
    const float length = std::min(maxDistance, FarthestCast);
    // A ray has no size, so one along x would sweep a box without thickness; the margin gives it
    // some.
    ForEachWithin(Grown(Swept({unit.origin, size}, unit.direction * length), 0.05f), layers, triggers,
                  [&](Volume& volume) {
                      if (const auto hit = cast(volume.shape, unit, length)) {
                          visit(RaycastHit{&volume.collider, hit->point, hit->normal, hit->distance});
                      }
                  });
}

auto KeepNearest(std::optional<RaycastHit>& nearest) {
    return [&nearest](const RaycastHit& hit) {
        // On a tie the hit found first stays. The lambda refers to the caller's variable, which
        // must outlive it.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    };
}

CollisionGeometry Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    // Signs are dropped and flat sides get a little thickness: (-1, 0, 2) becomes (1, 0.001, 2).
    return {CollisionGeometry::Kind::Box, {center, rotation}, glm::max(glm::abs(halfExtents), 0.001f)};
}

void SetIgnored(Collider& collider, Collider& other, bool ignore) {
    auto& ignored = collider.volume().ignored;
    // Clears entries whose collider is gone, and any earlier one for `other`, so ignoring twice
    // still leaves a single entry.
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry.get() == &other; });
    if (ignore) ignored.emplace_back(&other);
    // Only a side with a body has to look again; scenery that did would be baked again.
    if (collider.volume().actor) Shared<PhysicsWorld>().Refile(collider.volume());
}

} // namespace

Vector3 gravity() { return Shared<PhysicsWorld>().gravity(); }

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, TriggerRule triggers) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, {}, maxDistance, layers, triggers, std::mem_fn(&Shape::Raycast), KeepNearest(nearest));
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, TriggerRule triggers) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, {}, maxDistance, layers, triggers, std::mem_fn(&Shape::Raycast),
               [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Hits at equal distance keep the order in which they were found.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> BoxCast(const Ray& path, const Vector3& halfExtents, const Quaternion& rotation,
                                  float maxDistance, LayerMask layers, TriggerRule triggers) {
    const Shape box(Box(path.origin, halfExtents, rotation));
    if (box.isEmpty()) return {};
    // The box is built once at the start of the path, and the cast carries it along the unit
    // direction.
    const auto cast = [&](const Shape& shape, const Ray& ray, float length) {
        return shape.Cast(box, ray.direction, length);
    };
    std::optional<RaycastHit> nearest;
    // The bounds of the turned box are passed, not its half extents, so the sweep also covers its
    // corners.
    ForEachHit(path, box.bounds().size, maxDistance, layers, triggers, cast, KeepNearest(nearest));
    return nearest;
}

std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                      LayerMask layers, TriggerRule triggers) {
    const Shape box(Box(center, halfExtents, rotation));
    if (box.isEmpty()) return {};
    std::vector<Ref<Collider>> found;
    ForEachWithin(box.bounds(), layers, triggers, [&](Volume& volume) {
        if (box.Contact(volume.shape, 0)) found.emplace_back(&volume.collider);
    });
    return found;
}

void ForEachAwake(LayerMask layers, const std::function<void(Collider&, const Bounds&)>& visit) {
    Shared<PhysicsWorld>().ForEachAwake(layers.bits, [&](const Volume& volume) {
        if (!volume.shape.isEmpty()) visit(volume.collider, volume.shape.bounds());
    });
}

Event<const Collider&, const Bounds&>& sceneryChanged() { return Shared<PhysicsWorld>().onSceneryChanged; }

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Each side keeps its own list, so the pair has to be entered, or cleared, in both.
    SetIgnored(a, b, ignore);
    SetIgnored(b, a, ignore);
}

} // namespace Engine::Physics
