#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Graphic;
}

namespace Quillmoor {

/// Gives several graphics one colour, when it is told to.
class GraphicColorController final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<GraphicColorController>& fields);

    void SetColor(const Engine::Color& color);
    void UpdateColor();
    /// Takes every graphic on and below its object as its targets, inactive ones too.
    void FindSelfAndChildren();

private:
    std::vector<Engine::Ref<Engine::Graphic>> _targets;
    Engine::Color _color = Engine::Colors::Black;
};

} // namespace Quillmoor
