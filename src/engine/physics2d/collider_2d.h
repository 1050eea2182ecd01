#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics2d/body_2d.h"

class b2Fixture;

namespace Engine {

/// A solid or a trigger area in the x-y plane. It follows the rules of Collider.
class Collider2D : public Component {
public:
    /// Points with a thickness: one is a disc, more are a filled polygon or an open line.
    struct Outline {
        std::vector<Vector2> points;
        float radius = 0;
        bool isFilled = false;
    };

    static void Describe(Fields<Collider2D>& fields);

    /// In the object's own space.
    Vector2 offset;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// The world box, flat at the object's z. It has no size while the collider is off.
    Bounds bounds() const;
    Ref<Body2D> body() const;

    /// The two neither collide nor trigger each other, until told otherwise.
    void IgnoreCollision(Collider2D& other, bool ignore = true);

protected:
    /// Fills in the outline in the object's own space, its radius in the world's.
    virtual void Trace(Outline& outline) const = 0;

private:
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    void TraceInWorld(Outline& outline) const;

    bool _isTrigger = false;
    std::vector<Ref<Collider2D>> _ignored;
    /// What the fixtures were made of, in their body's space.
    Outline _built;
    std::vector<b2Fixture*> _fixtures;
    /// Counts the times it has left the world.
    int _life = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Vector2 size{1, 1};

private:
    void Trace(Outline& outline) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    float radius = 0.5f;

private:
    void Trace(Outline& outline) const override;
};

/// An open line that is solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    static void Describe(Fields<EdgeCollider2D>& fields);

    std::vector<Vector2> points;
    /// Half the line's thickness, whatever the scale.
    float edgeRadius = 0;

private:
    void Trace(Outline& outline) const override;
};

} // namespace Engine
