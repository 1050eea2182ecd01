#include "game/stage/records.h"

#include "engine/content/fields.h"

namespace VavuroVero {

using namespace Engine;

void CharacterData::Describe(Fields<CharacterData>& fields) {
    fields.Add("_resourceWithAmounts", &CharacterData::resourceWithAmounts);
}

void UnlockSpotData::Describe(Fields<UnlockSpotData>& fields) { fields.Add("_resources", &UnlockSpotData::resources); }

void UpgradeSpotData::Describe(Fields<UpgradeSpotData>& fields) {
    fields.Inherit<UnlockSpotData>();
    fields.Add("_buildingLevel", &UpgradeSpotData::buildingLevel);
    fields.Add("_selectedOptionIndex", &UpgradeSpotData::selectedOptionIndex);
}

void GeneratorData::Describe(Fields<GeneratorData>& fields) {
    fields.Add("_currentResources", &GeneratorData::currentResources);
    fields.Add("_stackedResourceIds", &GeneratorData::stackedResourceIds);
}

void CashRegisterData::Describe(Fields<CashRegisterData>& fields) {
    fields.Add("_stackedResourceIds", &CashRegisterData::stackedResourceIds);
    fields.Add("_rewardResourceIds", &CashRegisterData::rewardResourceIds);
}

void ConsumeData::Describe(Fields<ConsumeData>& fields) {
    fields.Add("_rewardResourceIds", &ConsumeData::rewardResourceIds);
}

void ConverterData::Describe(Fields<ConverterData>& fields) {
    fields.Add("_sourceResourceIds", &ConverterData::sourceResourceIds);
    fields.Add("_generatedResourceIds", &ConverterData::generatedResourceIds);
}

void ObjectSpotData::Describe(Fields<ObjectSpotData>& fields) {
    fields.Add("_resourceIds", &ObjectSpotData::resourceIds);
}

} // namespace VavuroVero
