/*
 * Lists, for each part of a stage's record, the members to store and the key of each. A new member
 * needs a line here, or it stays out of the save. Each struct describes only itself, so the same
 * key, such as `_rewardResourceIds`, can stand in several of them.
 */
#include "game/stage/records.h"

#include "engine/content/fields.h"

namespace VavuroVero {

using namespace Engine;

void CharacterData::Describe(Fields<CharacterData>& fields) {
    fields.Add("_resourceWithAmounts", &CharacterData::resourceWithAmounts);
}

void UnlockSpotData::Describe(Fields<UnlockSpotData>& fields) { fields.Add("_resources", &UnlockSpotData::resources); }

void UpgradeSpotData::Describe(Fields<UpgradeSpotData>& fields) {
    // Adds the base's `_resources` to this record; without it the units that have arrived at an
    // upgrade spot would be lost.
    fields.Inherit<UnlockSpotData>();
    fields.Add("_buildingLevel", &UpgradeSpotData::buildingLevel);
    fields.Add("_selectedOptionIndex", &UpgradeSpotData::selectedOptionIndex);
}

// A run stands for repeated ids: 7, 7, 7, 9 become {7, 3} and {9, 1}, which keeps the order and
// stays short however many items wait.
void ResourceRun::Describe(Fields<ResourceRun>& fields) {
    fields.Add("_id", &ResourceRun::id);
    fields.Add("_count", &ResourceRun::count);
}

void GeneratorData::Describe(Fields<GeneratorData>& fields) {
    fields.Add("_currentResources", &GeneratorData::currentResources);
    fields.Add("_stackedResourceIds", &GeneratorData::stackedResourceIds);
}

void CashRegisterData::Describe(Fields<CashRegisterData>& fields) {
    fields.Add("_stackedResourceIds", &CashRegisterData::stackedResourceIds);
    fields.Add("_rewardResourceIds", &CashRegisterData::rewardResourceIds);
    fields.Add("_waitingRewardResources", &CashRegisterData::waitingRewardResources);
}

void ConsumeData::Describe(Fields<ConsumeData>& fields) {
    fields.Add("_rewardResourceIds", &ConsumeData::rewardResourceIds);
    fields.Add("_waitingRewardResources", &ConsumeData::waitingRewardResources);
}

void ConverterData::Describe(Fields<ConverterData>& fields) {
    fields.Add("_sourceResourceIds", &ConverterData::sourceResourceIds);
    fields.Add("_generatedResourceIds", &ConverterData::generatedResourceIds);
}

void ObjectSpotData::Describe(Fields<ObjectSpotData>& fields) {
    fields.Add("_resourceIds", &ObjectSpotData::resourceIds);
}

void RestingCellData::Describe(Fields<RestingCellData>& fields) {
    fields.Add("_id", &RestingCellData::id);
    // Can hold fewer entries than `_count` says: three places with a count of 8 mean that five
    // more lie beneath.
    fields.Add("_places", &RestingCellData::places);
    fields.Add("_count", &RestingCellData::count);
}

} // namespace VavuroVero
