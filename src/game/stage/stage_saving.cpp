#include <optional>
#include <utility>

#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_converter_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/buildings/resource_object_spot_building.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/characters/character.h"
#include "game/hud/progress_result.h"
#include "game/hud/ui.h"
#include "game/resources/resting_items.h"
#include "game/spots/unlock_spot_base.h"
#include "game/stage/save_data.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void Stage::SaveStageData() {
    // The stage's buildings stay the same: after the first snapshot, which drops what a save held of others, each
    // save sets their tables in place rather than making every entry and the tables' keys again.
    if (!std::exchange(_hasSnapshot, true)) {
        _data->ClearResourceGenerators();
        _data->ClearStackCashRegisters();
        _data->ClearResourceConsumes();
        _data->ClearResourceConverters();
        _data->ClearResourceObjectSpots();
    }
    for (const BuildingRoles& each : buildingRoles()) {
        if (!each.building) continue;
        if (each.generator) {
            _data->AddResourceGenerator(each.generator->id(), each.generator->GetData());
        } else if (each.counter) {
            _data->AddStackCashRegister(each.counter->id(), each.counter->GetData());
        } else if (each.table) {
            _data->AddResourceConsume(each.table->id(), each.table->GetData());
        } else if (each.converter) {
            _data->AddResourceConverter(each.converter->id(), each.converter->GetData());
        } else if (each.pile) {
            _data->AddResourceObjectSpot(each.pile->id(), each.pile->GetData());
        }
    }
    _data->SetRestingResources(_restingItems->Record());
    WriteRecord();
}

/// The file shows the game as it will be when the animations under way have ended, so that a quit on any frame loses
/// nothing and repeats nothing: the stars in the queue are counted, and the wallet holds all that is owed to it.
void Stage::WriteRecord() {
    const int progress = _data->progress();
    int counted = progress;
    if (!_progressSettings.empty()) {
        if (_processingProgessTarget) counted = SaturatingSum(counted, _processingProgessTarget->count);
        for (const EarnedStars& stars : _progressQueue) counted = SaturatingSum(counted, stars.count);
    }
    const Amounts owed = CountOwedResources(counted);

    Amounts& wallet = _data->playerCharacterData()->resourceWithAmounts;
    // Most saves owe nothing, and leave the wallet as it is.
    std::optional<Amounts> held;
    for (const auto& [id, amount] : owed) {
        if (amount <= 0) continue;
        if (!held) held = wallet;
        AddAmount(wallet, id, amount);
    }
    _data->SetProgress(counted);
    SaveData::Save(*_data);
    _data->SetProgress(progress);
    if (held) wallet = std::move(*held);
}

Amounts Stage::CountOwedResources(int progressOnceCounted) const {
    Amounts owed = _playerCharacter->incomingResources();
    const auto owe = [&](const Amounts& amounts) {
        for (const auto& [id, amount] : amounts) AddAmount(owed, id, amount);
    };

    // A unit on its way to a spot is not paid yet, so it goes back. Most saves find none, and visit no spot.
    for (const auto& spot : _spots) {
        if (_spotsWithUnitsInFlight == 0) break;
        for (const auto& [id, amount] : spot->required()) {
            if (_playerCharacter->GetResourcesWithAmount().ContainsKey(id))
                AddAmount(owed, id, spot->CountInFlight(id));
        }
    }

    // The rank on the screen pays as it has been claimed, and those still to come as a plain claim would.
    owe(ui().progressResult().unpaidRewards());
    const int lastRank =
        std::min<int>(TryGetProgressSetting(progressOnceCounted).index, std::ssize(_progressSettings) - 1);
    for (int rank = TryGetProgressSetting(_data->progress()).index + 1; rank <= lastRank; ++rank) {
        owe(_progressSettings[rank].resourceRewards);
    }
    return owed;
}

std::optional<GeneratorData> Stage::TryGetData(const ResourceGeneratorBuilding& building) const {
    return _data->TryGetResourceGeneratorData(building.id());
}

std::optional<CashRegisterData> Stage::TryGetData(const StackCashRegisterBuilding& building) const {
    return _data->TryGetStackCashRegisterData(building.id());
}

std::optional<ConsumeData> Stage::TryGetData(const ResourceConsumeBuilding& building) const {
    return _data->TryGetResourceConsumeData(building.id());
}

std::optional<ConverterData> Stage::TryGetData(const ResourceConverterBuilding& building) const {
    return _data->TryGetResourceConverterData(building.id());
}

std::optional<ObjectSpotData> Stage::TryGetData(const ResourceObjectSpotBuilding& building) const {
    return _data->TryGetResourceObjectSpotData(building.id());
}

} // namespace VavuroVero
