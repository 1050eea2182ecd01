#pragma once

#include "engine/physics/collider.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "toolkit/collections/hash_set_list.h"

namespace Quillmoor {

/// A wall that lets a collider through once: told to let it pass, it is solid to it again once it has left the wall's
/// trigger area. Works in 3D and 2D; a wall without a solid collider of a kind lets everything of that kind through.
class PassOnceWall final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<PassOnceWall>& fields);

    void IgnoreCollision(Engine::Collider& collider);
    void IgnoreCollision(Engine::Collider2D& collider);
    /// Forgets who has passed, so that each may be let through once more.
    void ResetPassedColliders();

private:
    void OnCreate() override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    /// The layers that are made to collide again after passing.
    Engine::LayerMask _targetLayers{0x7FFFFFFF};
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Collider> _trigger;
    Engine::Ref<Engine::Collider2D> _collider2D;
    Engine::Ref<Engine::Collider2D> _trigger2D;
    HashSetList<Engine::Ref<Engine::Collider>> _colliders;
    HashSetList<Engine::Ref<Engine::Collider2D>> _colliders2D;
};

} // namespace Quillmoor
