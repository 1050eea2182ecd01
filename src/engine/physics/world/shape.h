#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/physics/world/bullet_math.h"

namespace Engine {

/// A point on a shape's surface, found by a cast or a contact test.
struct SurfacePoint {
    Vector3 point;
    /// Points out of the surface.
    Vector3 normal;
    /// Along the cast; for a contact, the gap, negative where the shapes overlap.
    float distance = 0;
};

/// A convex volume placed in the world, and the exact tests on it. The tests need a shape that is not empty. Shapes of
/// the same kind and size share Bullet's shape, which therefore carries no pointer back to them; see `Copy`.
class Shape {
public:
    Shape() = default;
    explicit Shape(const CollisionGeometry& geometry) { Set(geometry); }
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    /// Whether Set would do more than move the shape.
    bool IsResizedBy(const CollisionGeometry& geometry) const;
    /// A geometry that has no size, or is not finite, leaves the shape empty.
    void Set(const CollisionGeometry& geometry);

    bool isEmpty() const { return _convex == nullptr; }
    const btConvexShape& convex() const { return *_convex; }
    /// A Bullet shape of its own, the same as `convex`, for a caller that tags it. The shape must not be empty.
    std::unique_ptr<btConvexShape> Copy() const;
    btTransform transform() const { return ToBullet(_geometry.pose); }
    const Pose& pose() const { return _geometry.pose; }
    const Bounds& bounds() const { return _bounds; }
    /// Half the size along the shape's own axes.
    const Vector3& extents() const { return _extents; }
    /// Half the size along the thinnest axis.
    float thickness() const { return std::min({_extents.x, _extents.y, _extents.z}); }

    /// The nearest point of `other` to this shape, shifted by `offset`, when the gap is at most `maxGap`.
    std::optional<SurfacePoint> Contact(const Shape& other, float maxGap, const Vector3& offset = {}) const;
    /// Whether the two overlap, as a contact within no gap would find. Quick for a box, a ball or a capsule and a ball
    /// or a capsule, as a character's trigger and the small things that it passes, or a character in a round area.
    bool Overlaps(const Shape& other) const;
    /// The ray's direction is a unit vector. A cast that starts inside the shape misses it.
    std::optional<SurfacePoint> Raycast(const Ray& ray, float maxDistance) const;
    std::optional<SurfacePoint> Cast(const Shape& moving, const Vector3& direction, float maxDistance) const;

    /// The surface in world space, three corners for each triangle.
    std::vector<Vector3> Triangles() const;

private:
    void Build(const CollisionGeometry& geometry);
    /// A sphere or a capsule: the points within its radius of its spine.
    bool isRound() const;
    /// From the spine's middle to its top end; none for a sphere.
    Vector3 halfSpine() const;
    /// For a box, a sphere or a capsule and a sphere or a capsule, whether they overlap.
    std::optional<bool> MeetsRound(const Shape& round) const;
    std::optional<SurfacePoint> RaycastBox(const Ray& ray, float maxDistance) const;

    std::shared_ptr<const btConvexShape> _convex;
    CollisionGeometry _geometry;
    Bounds _bounds;
    Vector3 _extents;
};

} // namespace Engine
