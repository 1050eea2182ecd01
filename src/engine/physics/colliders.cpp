/*
 * Turns the fields of each kind of collider into world geometry, with the scale of the transform
 * worked in. Each setter stores its value and calls Reshape, after which WorldGeometry gives the
 * new form when asked.
 */
#include "engine/physics/colliders.h"

#include <algorithm>

#include <LinearMath/btConvexHullComputer.h>

#include "engine/content/fields.h"
#include "engine/physics/world/bullet_math.h"
#include "engine/scene/transform.h"

namespace Engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    Reshape();
}

CollisionGeometry BoxCollider::WorldGeometry() const {
    // A mirroring scale must not give negative extents: size (2, 1, 1) at scale (-3, 1, 1) gives
    // (3, 0.5, 0.5).
    return {CollisionGeometry::Kind::Box, WorldPose(), glm::abs(_size * transform().lossyScale()) / 2.0f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

CollisionGeometry SphereCollider::WorldGeometry() const {
    const Vector3 radii = glm::abs(transform().lossyScale() * _radius);
    return {CollisionGeometry::Kind::Sphere, WorldPose(), Vector3(std::max({radii.x, radii.y, radii.z}))};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &CapsuleCollider::_radius);
    fields.Add("height", &CapsuleCollider::_height);
    fields.Add("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = axis;
    Reshape();
}

CollisionGeometry CapsuleCollider::WorldGeometry() const {
    const int along = Math::Clamp(_direction, 0, 2);
    const Vector3 scale = glm::abs(transform().lossyScale());
    // The larger scale of the two axes across the capsule counts; for `along` 2 these are 0 and 1.
    const float radius = std::abs(_radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Pose pose = WorldPose();
    // The geometry lies along y, so a capsule along x is turned about z, and one along z about x.
    if (along != 1) pose.rotation = pose.rotation * Math::Euler(along == 0 ? Vector3(0, 0, 90) : Vector3(90, 0, 0));
    // Half the height is never less than the radius: radius 1 with height 1 gives a half height of
    // 1, which is a ball.
    return {CollisionGeometry::Kind::Capsule,
            pose,
            {radius, std::max(std::abs(_height) * scale[along] / 2, radius), radius}};
}

void ConvexCollider::Describe(Fields<ConvexCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("points", &ConvexCollider::_points);
}

void ConvexCollider::SetPoints(std::span<const Vector3> points) {
    std::vector<Vector3> corners;
    // Empty input, or a single point that is not finite, leaves the collider with no points.
    if (!points.empty() && std::ranges::all_of(points, Math::IsFinite<3>)) {
        btConvexHullComputer hull;
        // Bullet reads the floats in place, one Vector3 apart; the two zeros turn off its
        // shrinking of the hull.
        hull.compute(&points.front().x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);
        for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(FromBullet(hull.vertices[i]));
    }
    _points = std::move(corners);
    // New points may lie at the old address and be as many as before, so the number is what tells
    // them apart.
    ++_revision;
    Reshape();
}

CollisionGeometry ConvexCollider::WorldGeometry() const {
    // The scale keeps its sign here, so that a mirrored object mirrors its points. The geometry
    // only views `_points`, and must not be used after they change.
    return {CollisionGeometry::Kind::Hull, WorldPose(), transform().lossyScale(), _points, _revision};
}

} // namespace Engine
