#pragma once

#include "engine/content/fields.h"
#include "game/buildings/building.h"
#include "game/resources/amounts.h"
#include "game/upgrades/building_upgrade_data.h"

namespace VavuroVero {

/// What the generator and the converter have in common: a product, a recipe, a pace and a limit, and their upgrades.
template <class T>
class Producer : public ReplaceableBuilding<T> {
public:
    static void Describe(Engine::Fields<Producer>& fields) {
        fields.Add("_id", &Producer::_id);
        fields.Add("_resourceObjectId", &Producer::_resourceObjectId);
        fields.Add("_requiredResources", &Producer::_requiredResources);
        fields.Add("_maxGenerateAmount", &Producer::_maxGenerateAmount);
        fields.Add("_interval", &Producer::_interval);
    }

    void Init(Stage& stage) override {
        Building::Init(stage);
        SetDefault();
    }

    virtual void UpdateStackMax(int maxStack) { _finalMaxGenerateAmount = maxStack; }

    void SetDefault() {
        UpdateStackMax(_maxGenerateAmount);
        _finalInterval = _interval;
    }

    /// What the option does not name keeps its present value.
    void SetUpgradeData(const BuildingOptionData* upgradeData) override {
        if (!upgradeData) return SetDefault();
        for (const BuildingUpgradeParameter& parameter : upgradeData->upgradeParameters) {
            if (parameter.upgradeType == BuildingUpgradeType::SpeedPercent) {
                _finalInterval = parameter.Shorten(_interval);
            } else if (parameter.upgradeType == BuildingUpgradeType::Capacity) {
                UpdateStackMax(SaturatingSum(_maxGenerateAmount, parameter.value));
            } else {
                Building::LogUnsupported(parameter);
            }
        }
    }

protected:
    int _resourceObjectId = 0;
    /// The inputs of one cycle; empty when production is free.
    Amounts _requiredResources;
    int _maxGenerateAmount = 20;
    /// Seconds between cycles.
    float _interval = 3;

    /// The two above, with upgrades.
    int _finalMaxGenerateAmount = 0;
    float _finalInterval = 0;
};

} // namespace VavuroVero
