#pragma once

#include "game/buildings/building.h"
#include "game/chapters/stage_script.h"
#include "game/spots/unlock_spot_base.h"

namespace VavuroVero {

class BuildingUpgradeMasterData;
class MultipleChoiceOption;
class Upgradable;
class UpgradeChanger;

/// Stands beside a building. Once paid it offers three options, which change the building's values and its model.
class BuildingUpgradeSpot final : public UnlockSpotBase, public IUseBuidling, public StageScript::IInitChapter {
public:
    using BuildingData = UpgradeSpotData;

    static void Describe(Engine::Fields<BuildingUpgradeSpot>& fields);

    /// The record must be a `BuildingData`.
    void Init(Stage& stage, std::shared_ptr<Data> data) override;
    /// From now on the chapter decides when the spot shows, not its building.
    void Init(StageScript::Chapter& chapter) override;
    void Unlock(bool isSilent) override;
    void HideUnlockTarget() override { ShowModel(BuildingData::NotUpgradedIndex); }
    bool IsUnlocked() const override;
    void UpdateLabel() override;
    int provenStars() const override;

    Engine::Ref<Building> targetBuilding() const override { return _targeBuilding; }
    void SetBuilding(Building& building) override { _targeBuilding = building; }
    void OnBuilt(Building&) { gameObject().SetActive(true); }

    /// An option has been taken.
    bool IsUpgraded() const;
    void DisplayUpgradeOptions() { DisplayOptions(true); }
    void DisplayChangeOption() { DisplayOptions(false); }
    /// True for the next level's options, false for the present level's.
    void DisplayOptions(bool isUpgradeOrChange);
    void SetUpgrade(int index, bool isSilent);

private:
    /// What one card stands for.
    struct Offer {
        int index;
        bool isUpgrade;
    };

    bool addProgressOnProgressComplete() const override { return false; }
    void OnTriggerEnter(Engine::Collider& other) override;

    const BuildingOptionData* takenOption() const;
    bool hasInvalidIndex() const;
    std::string buildingName() const;
    void ShowModel(int index);
    void FillCard(MultipleChoiceOption& card, const BuildingOptionData& option, Offer offer);
    void Take(Offer offer, bool sendsEvent);

    Engine::Ref<UpgradeChanger> _upgradeChanger;
    Engine::Ref<Building> _targeBuilding;
    Engine::Ref<BuildingUpgradeMasterData> _upgradeMasterData;
    Engine::Ref<Engine::AudioClip> _upgradeSound;

    /// Null while the spot is unbound.
    std::shared_ptr<BuildingData> _buildingData;
    Engine::Ref<Upgradable> _upgradable;
};

} // namespace VavuroVero
