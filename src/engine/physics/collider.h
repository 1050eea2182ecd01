#pragma once

#include <memory>

#include "engine/math/bounds.h"
#include "engine/physics/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

class Body;
struct Volume;

/// A solid or a trigger area that follows its transform, scale included. It belongs to the nearest Body on its object
/// or above; a solid without one is scenery, which navigation goes round. Two colliders report contact only when
/// one of them has a Body.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Collider();
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    /// Contacts start afresh, as when the collider is switched off and on.
    void SetTrigger(bool isTrigger);

    /// In the object's own space.
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);

    /// The world box. It has no size while the collider is off.
    Bounds bounds() const;
    Ref<Body> body() const;

    /// For the physics world.
    Volume& volume() const { return *_volume; }
    virtual CollisionGeometry WorldGeometry() const = 0;

protected:
    /// Call after changing anything that WorldGeometry reads.
    void Reshape();
    Pose WorldPose() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    Vector3 _center;
    bool _isTrigger = false;
    std::unique_ptr<Volume> _volume;
};

/// What a collision call is told.
struct Collision {
    /// The other side.
    Ref<Collider> collider;
    Vector3 point;
    /// Points away from the other side. An exit has neither point nor normal.
    Vector3 normal;
};

} // namespace Engine
