#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/color.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace VavuroVero {

enum class BuildingUpgradeType { SpeedPercent, Capacity, SalePricePercent, SalePrice };

/// One effect of an option.
struct BuildingUpgradeParameter {
    /// Of every number in an option's text.
    static constexpr Engine::Color effectColor = Engine::Colors::Green;

    static void Describe(Engine::Fields<BuildingUpgradeParameter>& fields);

    std::string GetDescription() const;
    /// The time with `value` percent taken off.
    float Shorten(float seconds) const { return seconds * (1 - static_cast<float>(value) / 100); }

    std::string displayName;
    BuildingUpgradeType upgradeType = BuildingUpgradeType::SpeedPercent;
    int value = 0;
};

/// One card of a building's upgrade board.
struct BuildingOptionData {
    static void Describe(Engine::Fields<BuildingOptionData>& fields);

    bool IsPremium() const { return requiredGem > 0 || requiredRewardAd; }
    bool IsFree() const { return !IsPremium(); }
    /// A line for each effect, each ended by a line break.
    std::string GetEffectDescription(bool isUpgraded) const;
    static std::string GetStarDescription(int amount);

    std::string displayName;
    Engine::Ref<Engine::Sprite> icon;
    int requiredGem = 0;
    bool requiredRewardAd = false;
    /// The building gets a worker of its own.
    bool useAutoOperatorAfterUpgrade = false;
    std::vector<BuildingUpgradeParameter> upgradeParameters;
    int starIncreaseAmount = 0;
};

struct BuildingLevelData {
    static void Describe(Engine::Fields<BuildingLevelData>& fields);

    std::string levelName;
    std::vector<BuildingOptionData> upgradeOptions;
};

/// A building's upgrade table. Levels outside it are taken as the nearest one.
class BuildingUpgradeMasterData final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<BuildingUpgradeMasterData>& fields);

    bool IsMaxLevel(int level) const { return level >= std::ssize(levelData) - 1; }
    std::span<const BuildingOptionData> GetUpgradeOptionDataList(int level) const;
    std::span<const BuildingOptionData> GetNextLevelUpgradeOptionDataList(int level) const;
    /// Null for an index outside the level's list.
    const BuildingOptionData* GetUpgradeOptionData(int level, int index) const;

    /// Writes the names by which a tool lists the levels, options and parameters.
    void Validate();

    /// The first is the level that a building starts at.
    std::vector<BuildingLevelData> levelData;
};

} // namespace VavuroVero
