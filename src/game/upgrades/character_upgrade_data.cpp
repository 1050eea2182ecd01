/*
 * Registers the fields of the office upgrade tables by name and looks up grades within one line of
 * such a table. The current value and the next grade both go through `At`, which clamps the grade,
 * so neither reads outside `upgrades`. Grades are handed out by value.
 */
#include "game/upgrades/character_upgrade_data.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"

namespace VavuroVero {

using namespace Engine;

void CharacterGradeData::Describe(Fields<CharacterGradeData>& fields) {
    fields.Add("requiredCoin", &CharacterGradeData::requiredCoin);
    fields.Add("requiredGem", &CharacterGradeData::requiredGem);
    fields.Add("value", &CharacterGradeData::value);
}

void CharacterUpgradeData::Describe(Fields<CharacterUpgradeData>& fields) {
    fields.Add("title", &CharacterUpgradeData::title);
    fields.Add("icon", &CharacterUpgradeData::icon);
    fields.Add("upgrades", &CharacterUpgradeData::upgrades);
}

CharacterGradeData CharacterUpgradeData::GetNextGradeData(int grade) const {
    // With three entries, grade 1 gives entry 2, grade 2 or more gives entry 2 again with a
    // warning, and a negative grade gives entry 0. An empty table counts as finished at grade 0.
    if (IsMaxGrade(grade)) {
        Log::Warning("すでに最大グレードです");
        return At(grade);
    }
    if (grade < 0) {
        Log::Warning("0以下のグレードを指定しています");
        return At(0);
    }
    return At(grade + 1);
}

CharacterGradeData CharacterUpgradeData::At(int grade) const {
    // The empty test must come first, since clamping with an upper bound of -1 is undefined. An
    // empty table yields a grade of zeros.
    return upgrades.empty() ? CharacterGradeData()
                            : upgrades[std::clamp<std::ptrdiff_t>(grade, 0, std::ssize(upgrades) - 1)];
}

void OfficeMasterData::Describe(Fields<OfficeMasterData>& fields) {
    fields.Add("speedUpgrades", &OfficeMasterData::speedUpgrades);
    fields.Add("capacityUpgrades", &OfficeMasterData::capacityUpgrades);
}

void PlayerUpgradeMasterData::Describe(Fields<PlayerUpgradeMasterData>& fields) {
    fields.Inherit<OfficeMasterData>();
    fields.Add("profitsUpUpgrades", &PlayerUpgradeMasterData::profitsUpUpgrades);
}

void StaffUpgradeMasterData::Describe(Fields<StaffUpgradeMasterData>& fields) {
    fields.Inherit<OfficeMasterData>();
    fields.Add("employUpgrades", &StaffUpgradeMasterData::employUpgrades);
}

} // namespace VavuroVero
