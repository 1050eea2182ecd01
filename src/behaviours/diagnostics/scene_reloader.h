#pragma once

#include "engine/input/key.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Replaces the loaded scenes with one of the project's when its key is pressed.
class SceneReloader final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<SceneReloader>& fields);

private:
    void OnUpdate() override;

    Engine::Key _resetKeyCode = Engine::Key::R;
    int _sceneIndex = 0;
};

} // namespace Quillmoor
