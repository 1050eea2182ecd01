/*
 * Lists the fields of the stage's save data and keeps its tables and grades sound when a save
 * holds odd values. Building records are added without overwriting, and grades are read and raised
 * through one function that turns bad numbers into 0.
 */
#include "game/stage/stage_data.h"

#include "engine/content/fields.h"

namespace VavuroVero {

using namespace Engine;

namespace {

// An absent id and an id with a null record look alike here, so both are filled and give true. An
// existing record stays and gives false.
template <class T>
bool TryAdd(StageData::ByNumber<T>& table, int id, std::shared_ptr<T> data) {
    // A save may list an id without its record.
    if (table.TryGetValue(id).value_or(nullptr)) return false;
    table.Set(id, std::move(data));
    return true;
}

// An upgrade that was never bought has no entry and reads as 0, as does a stored -3.
template <class Table, class Type>
int GradeIn(const Table& grades, Type type) {
    return std::max(grades.TryGetValue(type).value_or(0), 0);
}

} // namespace

// The names are strings apart from the members, so renaming a member does not change them.
void StageData::Describe(Fields<StageData>& fields) {
    fields.Add("_isInit", &StageData::_isInit);
    fields.Add("_buildSites", &StageData::_buildSites);
    fields.Add("_buildingUpgradeSpots", &StageData::_buildingUpgradeSpots);
    fields.Add("_playerCharacterData", &StageData::_playerCharacterData);
    fields.Add("_progress", &StageData::_progress);
    fields.Add("_playerUpgrades", &StageData::_playerUpgrades);
    fields.Add("_staffUpgrades", &StageData::_staffUpgrades);
    fields.Add("_chapterIndex", &StageData::_chapterIndex);
    fields.Add("_resourceGenerators", &StageData::_resourceGenerators);
    fields.Add("_stackCashRegisters", &StageData::_stackCashRegisters);
    fields.Add("_resourceConsumes", &StageData::_resourceConsumes);
    fields.Add("_resourceConverters", &StageData::_resourceConverters);
    fields.Add("_resourceObjectSpots", &StageData::_resourceObjectSpots);
    fields.Add("_restingResources", &StageData::_restingResources);
}

bool StageData::TryAddBuildSite(int id, std::shared_ptr<UnlockSpotData> data) {
    return TryAdd(_buildSites, id, std::move(data));
}

bool StageData::TryAddBuildingUpgradeSpot(int id, std::shared_ptr<UpgradeSpotData> data) {
    return TryAdd(_buildingUpgradeSpots, id, std::move(data));
}

int StageData::GetPlayerUpgrade(Const::PlayerUpgradeType type) const { return GradeIn(_playerUpgrades, type); }

int StageData::GetStaffUpgrade(Const::StaffUpgradeType type) const { return GradeIn(_staffUpgrades, type); }

void StageData::IncreasePlayerUpgrade(Const::PlayerUpgradeType type) {
    // Starts from the grade as read, so a stored -3 becomes 1 and not -2. The sum stops at the top
    // of the range instead of wrapping round.
    _playerUpgrades.Set(type, SaturatingSum(GetPlayerUpgrade(type), 1));
}

void StageData::IncreaseStaffUpgrade(Const::StaffUpgradeType type) {
    _staffUpgrades.Set(type, SaturatingSum(GetStaffUpgrade(type), 1));
}

} // namespace VavuroVero
