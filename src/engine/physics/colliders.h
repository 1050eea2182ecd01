#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size);

    CollisionGeometry WorldGeometry() const override;

private:
    Vector3 _size{1, 1, 1};
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float radius() const { return _radius; }
    void SetRadius(float radius);

    CollisionGeometry WorldGeometry() const override;

private:
    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float height() const { return _height; }
    void SetHeight(float height);
    /// The axis it lies along: 0, 1 or 2 for x, y or z.
    int direction() const { return _direction; }
    void SetDirection(int axis);

    CollisionGeometry WorldGeometry() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

/// The convex hull of some points, such as the vertices of a mesh.
class ConvexCollider final : public Collider {
public:
    static void Describe(Fields<ConvexCollider>& fields);

    const std::vector<Vector3>& points() const { return _points; }
    /// Keeps only the corners of the hull.
    void SetPoints(std::span<const Vector3> points);

    CollisionGeometry WorldGeometry() const override;

private:
    std::vector<Vector3> _points;
    int _revision = 0;
};

} // namespace Engine
