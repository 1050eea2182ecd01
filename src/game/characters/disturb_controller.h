#pragma once

#include <string>

#include "game/characters/controller.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace VavuroVero {

/// Makes a customer look like a nuisance: on the phone, or asleep.
class DisturbController final : public Controller {
public:
    static void Describe(Engine::Fields<DisturbController>& fields);

    /// The name is a flag of the character's animator.
    void StartDisturb(std::string_view disturbAnimationName);
    void StopDisturb();

private:
    struct Origin {
        Engine::Ref<Engine::Renderer> renderer;
        std::vector<Engine::Ref<Engine::Material>> materials;
    };

    Engine::Ref<Engine::Material> _disturbMaterial;
    std::vector<Engine::Ref<Engine::Renderer>> _replaceRenderers;
    std::string _disturbAnimationName;
    std::vector<Origin> _originMaterials;
};

} // namespace VavuroVero
