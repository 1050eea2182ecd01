#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/resources/amounts.h"

namespace VavuroVero {

// The parts of a stage's record. Their keys are in players' save files: never rename one.

struct CharacterData {
    static void Describe(Engine::Fields<CharacterData>& fields);

    /// The wallet.
    Amounts resourceWithAmounts;
};

struct UnlockSpotData {
    static void Describe(Engine::Fields<UnlockSpotData>& fields);
    virtual ~UnlockSpotData() = default;

    /// The units that have arrived.
    Amounts resources;
};

struct UpgradeSpotData final : UnlockSpotData {
    static constexpr int NotUpgradedIndex = -1;

    static void Describe(Engine::Fields<UpgradeSpotData>& fields);

    int buildingLevel = 0;
    int selectedOptionIndex = NotUpgradedIndex;
};

/// So many items of one id, one after another.
struct ResourceRun {
    static void Describe(Engine::Fields<ResourceRun>& fields);

    int id = 0;
    int count = 0;

    bool operator==(const ResourceRun&) const = default;
};

struct GeneratorData {
    static void Describe(Engine::Fields<GeneratorData>& fields);

    /// Delivered inputs that are not used yet.
    Amounts currentResources;
    std::vector<int> stackedResourceIds;
};

struct CashRegisterData {
    static void Describe(Engine::Fields<CashRegisterData>& fields);

    std::vector<int> stackedResourceIds;
    /// What the reward stack shows, bottom first; a save of an older build lists all that it holds here.
    std::vector<int> rewardResourceIds;
    /// And what it holds beyond, in the order in which it follows.
    std::vector<ResourceRun> waitingRewardResources;
};

struct ConsumeData {
    static void Describe(Engine::Fields<ConsumeData>& fields);

    /// The tips that the stack shows, bottom first; a save of an older build lists all of them here.
    std::vector<int> rewardResourceIds;
    /// And those beyond, in the order in which they follow.
    std::vector<ResourceRun> waitingRewardResources;
};

struct ConverterData {
    static void Describe(Engine::Fields<ConverterData>& fields);

    std::vector<int> sourceResourceIds;
    std::vector<int> generatedResourceIds;
};

struct ObjectSpotData {
    static void Describe(Engine::Fields<ObjectSpotData>& fields);

    std::vector<int> resourceIds;
};

/// The items of one id that lie loose on one square metre of floor.
struct RestingCellData {
    static void Describe(Engine::Fields<RestingCellData>& fields);

    int id = 0;
    /// Where those shown lie: x, y and z in metres, to the millimetre, and the turn about the vertical in degrees, to
    /// the tenth.
    std::vector<std::array<float, 4>> places;
    /// How many lie there, those under the ones shown included.
    int count = 0;
};

} // namespace VavuroVero
