#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Velmora::HyperCasual {

/// A finger that slides from one point to another and fades, over and over, while its owner ticks it.
class Instruction final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Instruction>& fields);

    void Show();
    void Hide();
    bool Visible() const;
    void ManualUpdate(float deltaTime);

private:
    /// Anchored positions.
    Engine::Vector2 _start;
    Engine::Vector2 _end;
    /// Seconds for one slide; above 0.
    float _moveDuration = 1;
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::Image> _fingerImage;

    float _time = 0;
};

} // namespace Velmora::HyperCasual
