#pragma once

#include <optional>

#include "engine/physics2d/body_2d.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Pushes the 2D body on its object toward a target object, or else a point, at about `_speed`.
class MoveByPhysics2D final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<MoveByPhysics2D>& fields);

    void SetTarget(Engine::Ref<Engine::Transform> target) { _target = target; }
    void RemoveTarget() { _target = nullptr; }
    /// Used while there is no target.
    void SetDestination(const Engine::Vector3& destination) { _destination = destination; }
    void RemoveDestination() { _destination.reset(); }
    /// The target's x and y while it exists, else the point's; zero without either.
    Engine::Vector2 GetDestination() const;

private:
    void OnFixedUpdate() override;
    Engine::Ref<Engine::Body2D> body();

    Engine::Ref<Engine::Body2D> _rigidbody2DInternal;
    float _speed = 1;
    Engine::Ref<Engine::Transform> _target;
    std::optional<Engine::Vector3> _destination;
};

} // namespace Quillmoor
