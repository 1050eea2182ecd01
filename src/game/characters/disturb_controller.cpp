/*
 * Swaps a customer's materials and raises an animator flag, then undoes both. StartDisturb records
 * what each renderer wore in _originMaterials, and StopDisturb puts it back from there. The
 * material part and the animation part are independent, so either can be left out.
 */
#include "game/characters/disturb_controller.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "game/characters/character.h"

namespace VavuroVero {

using namespace Engine;

void DisturbController::Describe(Fields<DisturbController>& fields) {
    fields.Add("_disturbMaterial", &DisturbController::_disturbMaterial);
    fields.Add("_replaceRenderers", &DisturbController::_replaceRenderers);
}

void DisturbController::StartDisturb(std::string_view disturbAnimationName) {
    // Without a _disturbMaterial the loop runs over an empty span, and only the animation changes.
    for (const auto& renderer : _disturbMaterial ? std::span(_replaceRenderers) : std::span<Ref<Renderer>>()) {
        // A renderer that is already recorded wears the disturb material, so recording it again
        // would make StopDisturb restore the wrong one.
        if (std::ranges::find(_originMaterials, renderer, &Origin::renderer) != _originMaterials.end()) {
            Log::Warning("同じRendererを設定してるかも:{}", renderer->name());
            continue;
        }
        _originMaterials.push_back({renderer, renderer->materials()});
        // Keeps the slot count: a renderer with three materials gets three copies.
        renderer->SetMaterials(std::vector(_originMaterials.back().materials.size(), _disturbMaterial));
    }
    if (disturbAnimationName.empty()) return;
    _disturbAnimationName = disturbAnimationName;
    _character->SetAnimationBool(_disturbAnimationName, true);
}

void DisturbController::StopDisturb() {
    for (const auto& [renderer, materials] : _originMaterials) renderer->SetMaterials(materials);
    _originMaterials.clear();
    // With no animation started, the character is never touched.
    if (_disturbAnimationName.empty()) return;
    _character->SetAnimationBool(_disturbAnimationName, false);
    _character->CrossFadeAnimationState("Idle", 0.25f);
    _disturbAnimationName.clear();
}

} // namespace VavuroVero
