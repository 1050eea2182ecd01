/*
 * Finds the theme template that can stand in for a given building or site. The table keyed by
 * custom code is asked first, then a list of the three standard templates. Init fills that list
 * from the described fields, so it has to run before the second lookup can find anything.
 */
#include "game/stage/stage_setting.h"

#include "engine/core/log.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/characters/character.h"
#include "game/spots/build_site.h"
#include "game/staff/staff_controller.h"

namespace VavuroVero {

using namespace Engine;

void StageSetting::Describe(Fields<StageSetting>& fields) {
    fields.Add("_themeName", &StageSetting::_themeName);
    fields.Add("_resourceGeneratorPrefab", &StageSetting::_resourceGeneratorPrefab);
    fields.Add("_stackCashRegisterPrefab", &StageSetting::_stackCashRegisterPrefab);
    fields.Add("_resourceConsumeSpotPrefab", &StageSetting::_resourceConsumeSpotPrefab);
    fields.Add("_customerPrefabLists", &StageSetting::_customerPrefabLists);
    fields.Add("_staffPrefabs", &StageSetting::_staffPrefabs);
    fields.Add("_cashierPrefabs", &StageSetting::_cashierPrefabs);
    fields.Add("_customCodeBuildings", &StageSetting::_customCodeBuildings);
}

void StageSetting::Init() {
    // Not a described field, so it is built here. Its order is the search order, and assigning
    // rather than appending keeps a repeated Init from doubling it.
    _buildings = {_resourceGeneratorPrefab, _stackCashRegisterPrefab, _resourceConsumeSpotPrefab};
}

Ref<Building> StageSetting::TryGetReplacePrefab(const IReplaceableBuilding& target) const {
    const auto fits = [&](const Ref<Building>& prefab) {
        const auto replacement = prefab.As<IReplaceableBuilding>();
        return replacement && replacement->IsKindOf(target);
    };
    const auto custom = target.gameObject().Find<StageSettingCustomCode>();
    if (custom && _customCodeBuildings.ContainsKey(custom->code())) {
        const Ref<Building>& prefab = _customCodeBuildings.at(custom->code());
        if (fits(prefab)) return prefab;
        // A template of another kind is reported and passed over, and the search goes on in the
        // standard list, which may still give a match or null.
        Log::Warning("CustomCode:{}に対応するPrefabが異なる型です。", custom->code());
    }
    const auto found = std::ranges::find_if(_buildings, fits);
    return found == _buildings.end() ? nullptr : *found;
}

// A site without a custom code gives false, since the standard templates play no part here.
bool StageSetting::CanReplace(const BuildSite& buildSite) const {
    const auto custom = buildSite.Find<StageSettingCustomCode>();
    return custom && _customCodeBuildings.ContainsKey(custom->code());
}

void StageSettingCustomCode::Describe(Fields<StageSettingCustomCode>& fields) {
    fields.Add("_code", &StageSettingCustomCode::_code);
}

} // namespace VavuroVero
