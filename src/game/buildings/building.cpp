#include "game/buildings/building.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/buildings/character_count_area.h"
#include "game/characters/character.h"
#include "game/characters/controller.h"
#include "game/stage/stage.h"
#include "game/upgrades/building_upgrade_data.h"

namespace VavuroVero {

using namespace Engine;

void Building::Init(Stage& stage) {
    _stage = stage;
    for (const auto& controller : FindAllInChildren<Controller>(Include::Inactive)) controller->Init(stage, nullptr);
}

void Building::Build() {
    gameObject().SetActive(true);
    if (_stage->isInitalizing()) {
        CompleteBuild();
    } else {
        Tween::Scale(transform(), transform().localScale(), 0.35f)
            .From(Vector3())
            .SetEase(Ease::OutBack)
            .OnComplete([this] { CompleteBuild(); });
    }
    onBuild(*this);
}

void Building::CompleteBuild() {
    _isBuildComplete = true;
    SetEnabled(true);
}

void Building::SetUpgradeData(const BuildingOptionData*) { Log::Error("この施設は強化できません: {}", name()); }

void Building::LogUnsupported(const BuildingUpgradeParameter& parameter) {
    Log::Error("この施設に対応していない強化:{}", EnumName(parameter.upgradeType));
}

void Building::UpdateOperator(const BuildingOptionData* option, Ref<CharacterCountArea> area, Ref<Character>& cashier) {
    if (!option) {
        if (cashier) _stage->RemoveCharacter(*cashier);
        cashier = nullptr;
    } else if (option->useAutoOperatorAfterUpgrade && area && !cashier) {
        cashier = _stage->SpawnCashier();
        if (!cashier) return;
        cashier->ToCashier();
        cashier->transform().SetPosition(area->transform().position());
        cashier->transform().SetForward(area->transform().forward());
    }
}

} // namespace VavuroVero
