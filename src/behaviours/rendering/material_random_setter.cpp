/*
 * Picks a random material for each slot of a renderer at start, working on a copy of its material
 * list and setting the whole list back at once.
 */
#include "behaviours/rendering/material_random_setter.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "utils/random.h"

namespace Quillmoor {
using namespace Engine;

void MaterialRandomSetter::MaterialList::Describe(Fields<MaterialList>& fields) {
    fields.Add("_materials", &MaterialList::_materials);
}

Ref<Material> MaterialRandomSetter::MaterialList::TryGetMaterial() const {
    return HasMaterials() ? Utils::GetRandom(_materials) : nullptr;
}

void MaterialRandomSetter::Describe(Fields<MaterialRandomSetter>& fields) {
    fields.Add("_renderer", &MaterialRandomSetter::_renderer);
    fields.Add("_materialLists", &MaterialRandomSetter::_materialLists);
}

void MaterialRandomSetter::OnStart() {
    if (!_renderer) _renderer = Find<Renderer>();
    if (!_renderer) return Log::Error("Rendererが見つかりませんでした。");
    if (_materialLists.empty()) return Log::Error("MaterialListが見つかりませんでした。");
    std::vector<Ref<Material>> materials = _renderer->materials();
    // Lists are matched to slots by index, so three slots need exactly three lists; on a mismatch
    // no slot is changed.
    if (materials.size() != _materialLists.size()) {
        return Log::Error("RendererのMaterialsの数とMaterialListの数が一致しません。");
    }
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        const Ref<Material> chosen = _materialLists[slot].TryGetMaterial();
        // An empty list or an empty entry in it leaves the slot's present material in the copy.
        if (!chosen) continue;
        materials[slot] = chosen;
        Log::Info(chosen->name());
    }
    _renderer->SetMaterials(std::move(materials));
}

} // namespace Quillmoor
