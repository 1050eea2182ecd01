#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics2d/collider_2d.h"

namespace Engine {

class PhysicsSettings;

inline b2Vec2 ToBox2D(const Vector2& v) { return {v.x, v.y}; }
inline Vector2 FromBox2D(const b2Vec2& v) { return {v.x, v.y}; }
/// Box2D aborts on values that are not finite, and overflows on huge ones.
inline bool IsUsable(const Vector2& v) { return glm::length(v) < 1e9f; }

/// Runs the 2D physics step on Box2D. Scenes hold few 2D things, so it simply reads them all at every step.
class World2D final : private b2ContactFilter {
public:
    World2D();

    void Add(Body2D& body);
    void Remove(Body2D& body);
    void Add(Collider2D& collider) { _colliders.push_back(&collider); }
    void Remove(Collider2D& collider);
    /// What it meets has changed.
    void Refilter(Collider2D& collider);

    /// Brings Box2D up to date with the components and their transforms.
    void Refresh();

private:
    /// A trigger and a visitor, each in one of its lives.
    struct Overlap {
        Collider2D* a;
        Collider2D* b;
        int lifeA;
        int lifeB;

        friend bool operator==(const Overlap&, const Overlap&) = default;
    };
    using Call = void (Behaviour::*)(Collider2D&);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool Meet(const Collider2D& a, const Collider2D& b) const;

    void Refresh(Collider2D& collider);
    void Build(Collider2D& collider, b2Body& body);
    void Demolish(Collider2D& collider);

    void Step();
    void FindOverlaps();
    static void Tell(const Overlap& overlap, Call call);

    const PhysicsSettings& _settings;
    b2World _world;
    /// Carries the colliders that have no body.
    b2Body* _ground;
    std::vector<Body2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<Overlap> _overlaps;
    Collider2D::Outline _traced;
};

} // namespace Engine
