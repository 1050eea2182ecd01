#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace VavuroVero {

struct CharacterGradeData {
    static void Describe(Engine::Fields<CharacterGradeData>& fields);

    bool CanBuyByCoin() const { return requiredCoin >= 0; }

    /// The prices of reaching this grade; -1 coins when it is not for sale for money.
    int requiredCoin = 0;
    int requiredGem = 0;
    int value = 0;
};

/// One line of an office's board. Grades outside it are taken as the nearest one.
struct CharacterUpgradeData {
    static void Describe(Engine::Fields<CharacterUpgradeData>& fields);

    bool IsMaxGrade(int grade) const { return grade >= std::ssize(upgrades) - 1; }
    int GetCurrentValue(int grade) const { return At(grade).value; }
    CharacterGradeData GetNextGradeData(int grade) const;

    std::string title;
    Engine::Ref<Engine::Sprite> icon;
    /// The first is the value before any purchase.
    std::vector<CharacterGradeData> upgrades;

private:
    CharacterGradeData At(int grade) const;
};

/// What the two offices' tables share. Speeds are in hundredths of a unit a second.
class OfficeMasterData : public Engine::Asset {
public:
    static void Describe(Engine::Fields<OfficeMasterData>& fields);

    /// In the order of the board's cards and of the upgrade types.
    virtual std::array<const CharacterUpgradeData*, 3> lines() const = 0;

    CharacterUpgradeData speedUpgrades;
    CharacterUpgradeData capacityUpgrades;
};

class PlayerUpgradeMasterData final : public OfficeMasterData {
public:
    static void Describe(Engine::Fields<PlayerUpgradeMasterData>& fields);

    std::array<const CharacterUpgradeData*, 3> lines() const override {
        return {&speedUpgrades, &capacityUpgrades, &profitsUpUpgrades};
    }

    /// The money added to each unit sold.
    CharacterUpgradeData profitsUpUpgrades;
};

class StaffUpgradeMasterData final : public OfficeMasterData {
public:
    static void Describe(Engine::Fields<StaffUpgradeMasterData>& fields);

    std::array<const CharacterUpgradeData*, 3> lines() const override {
        return {&speedUpgrades, &capacityUpgrades, &employUpgrades};
    }

    /// The number of staff.
    CharacterUpgradeData employUpgrades;
};

} // namespace VavuroVero
