#pragma once

#include "game/chapters/stage_script.h"

namespace VavuroVero {

class BuildSite;
class BuildingUpgradeSpot;
class ResourceConsumeBuilding;
class ResourceGeneratorBuilding;
class ResourceObjectSpotBuilding;
class ResourceTrash;

/// The 32 chapters of the bakery.
class StageScriptOvenfast final : public StageScript {
public:
    static void Describe(Engine::Fields<StageScriptOvenfast>& fields);

    void BuildChapters() override;
    bool IsEnableDestinationButton(int chapterIndex) const override;
    bool IsPlayerUpgradeUnlocked() const override;
    std::optional<int> TryOverrideCashRegisterCustomerRequest(
        int chapterIndex, const StackCashRegisterBuilding& cashRegister) const override;

    /// A tool: gives the spots their ids, prices and numbered names, fills the starting pile and gives the buildings
    /// save ids. The shipped scenes hold these values already.
    void SetIdAndPrice();

private:
    /// A chapter whose goal is to pay a spot.
    struct Purchase {
        Engine::Ref<UnlockSpotBase> spot;
        const char* message;
        int id;
        int price;
    };

    /// In the order of their chapters.
    std::vector<Purchase> Purchases() const;
    bool HasReached(int chapterIndex, const UnlockSpotBase& spot) const;

    Engine::Ref<ResourceObjectSpotBuilding> _resourceObjectSpotBuilding1;
    Engine::Ref<ProgressSite> _progressSite1;
    Engine::Ref<ResourceGeneratorBuilding> _resourceGeneratorBuilding1;
    Engine::Ref<StackCashRegisterBuilding> _stackCashRegisterBuilding1;
    Engine::Ref<ResourceConsumeBuilding> _seatConsumeBuilding1;
    Engine::Ref<ResourceTrash> _resourceTrash1;

    Engine::Ref<BuildSite> _doorBuildSite1;
    Engine::Ref<BuildSite> _seatBuildSite1, _seatBuildSite2, _seatBuildSite3, _seatBuildSite4, _seatBuildSite5,
        _seatBuildSite6;
    Engine::Ref<BuildSite> _generatorBuildSite1, _generatorBuildSite2;
    Engine::Ref<BuildSite> _cashRegisterBuildSite1;
    Engine::Ref<BuildSite> _upgradeStaffBuildSite1, _upgradePlayerBuildSite1;
    Engine::Ref<BuildSite> _driveThroughRegisterBuildSite1, _driveThroughPackagingBuildSite1;

    Engine::Ref<BuildingUpgradeSpot> _registerUpgradeSpot1;
    Engine::Ref<BuildingUpgradeSpot> _generatorUpgradeSpot1, _generatorUpgradeSpot2;
    Engine::Ref<BuildingUpgradeSpot> _seatUpgradeSpot1, _seatUpgradeSpot2, _seatUpgradeSpot3;
    Engine::Ref<BuildingUpgradeSpot> _seatUpgradeSpot4, _seatUpgradeSpot5, _seatUpgradeSpot6;
    Engine::Ref<BuildingUpgradeSpot> _driveThroughRegisterUpgradeSpot1, _driveThroughPackagingUpgradeSpot1;
};

} // namespace VavuroVero
