#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Gives each material slot of a renderer a random one of its list, once before the first frame.
class MaterialRandomSetter final : public Engine::Behaviour {
public:
    /// The choices for one slot; an empty list keeps the slot's material.
    class MaterialList {
    public:
        static void Describe(Engine::Fields<MaterialList>& fields);

        const std::vector<Engine::Ref<Engine::Material>>& materials() const { return _materials; }
        bool HasMaterials() const { return !_materials.empty(); }
        /// A random one; empty for an empty list.
        Engine::Ref<Engine::Material> TryGetMaterial() const;

    private:
        std::vector<Engine::Ref<Engine::Material>> _materials;
    };

    static void Describe(Engine::Fields<MaterialRandomSetter>& fields);

private:
    void OnStart() override;

    /// The renderer on the same object when unset.
    Engine::Ref<Engine::Renderer> _renderer;
    /// By slot.
    std::vector<MaterialList> _materialLists;
};

} // namespace Quillmoor
