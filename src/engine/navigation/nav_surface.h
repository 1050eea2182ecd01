#pragma once

#include <memory>

#include "engine/math/bounds.h"
#include "engine/navigation/bake_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

class Collider;
struct NavGround;

/// Bakes a navigation mesh from the scenery: the solid colliders that belong to no Body and no NavAgent. From then
/// on the mesh follows it: scenery that is switched on carves it, and scenery that goes gives its ground back.
class NavSurface final : public Component, public BakeSettings {
public:
    static void Describe(Fields<NavSurface>& fields);

    NavSurface();
    ~NavSurface() override;

    /// These, like the BakeSettings, take effect with the next Bake.
    LayerMask layers = LayerMask::All();
    /// The area to bake, around the object's position; without a size, all that the scenery covers.
    Vector3 center;
    Vector3 size;

    /// Logs an error when it cannot. Switching the surface off drops its mesh.
    void Bake();

    /// Whether the collider, if it is scenery, shapes this mesh.
    bool Heeds(const Collider& collider) const;
    /// For the navigation world; null until baked.
    NavGround* ground() const { return _ground.get(); }

private:
    void OnDisable() override;

    std::unique_ptr<NavGround> _ground;
};

} // namespace Engine
