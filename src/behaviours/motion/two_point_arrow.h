#pragma once

#include "engine/graphics/renderer.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// An arrow from its object to a point: its body is stretched along z to reach, and its texture repeats once a unit
/// and scrolls.
class TwoPointArrow final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<TwoPointArrow>& fields);

    /// Puts the arrow at `from` pointing at `to`, at once.
    void Look(const Engine::Vector3& from, const Engine::Vector3& to);

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Look();

    /// The body, stretched along its own z; without one the length is measured from the arrow's object.
    Engine::Ref<Engine::Transform> _lookTransform;
    Engine::Ref<Engine::Renderer> _renderer;
    /// Texture widths a second; negative scrolls the other way.
    float _animationSpeed = 1;
    /// In the world.
    Engine::Vector3 _to;
    bool _runOnUpdate = false;
    bool _runOnLateUpdate = false;
};

} // namespace Quillmoor
