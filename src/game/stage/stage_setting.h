#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/behaviour.h"
#include "game/characters/customer_type.h"
#include "toolkit/collections/serializable_dictionary.h"

namespace VavuroVero {

class BuildSite;
class Building;
class Character;
class IReplaceableBuilding;
class ResourceConsumeBuilding;
class ResourceGeneratorBuilding;
class StackCashRegisterBuilding;
class StaffController;

using CustomerPrefabLists = Quillmoor::SerializableDictionary<CustomerType, std::vector<Engine::Ref<Character>>>;

/// A theme: the templates that stand in for a stage's own buildings and characters.
class StageSetting final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<StageSetting>& fields);

    const std::string& themeName() const { return _themeName; }
    const CustomerPrefabLists& customerPrefabLists() const { return _customerPrefabLists; }
    const std::vector<Engine::Ref<StaffController>>& staffPrefabs() const { return _staffPrefabs; }
    const std::vector<Engine::Ref<Character>>& cashierPrefabs() const { return _cashierPrefabs; }

    void Init();
    /// The template for the target's custom code, or else the first of its kind.
    Engine::Ref<Building> TryGetReplacePrefab(const IReplaceableBuilding& target) const;
    /// Whether the site has a custom code that this theme knows.
    bool CanReplace(const BuildSite& buildSite) const;

private:
    std::string _themeName;
    Engine::Ref<ResourceGeneratorBuilding> _resourceGeneratorPrefab;
    Engine::Ref<StackCashRegisterBuilding> _stackCashRegisterPrefab;
    Engine::Ref<ResourceConsumeBuilding> _resourceConsumeSpotPrefab;
    CustomerPrefabLists _customerPrefabLists;
    std::vector<Engine::Ref<StaffController>> _staffPrefabs;
    std::vector<Engine::Ref<Character>> _cashierPrefabs;
    Quillmoor::SerializableDictionary<std::string, Engine::Ref<Building>> _customCodeBuildings;

    std::vector<Engine::Ref<Building>> _buildings;
};

/// Picks, for the building or site that carries it, one of a theme's custom templates.
class StageSettingCustomCode final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<StageSettingCustomCode>& fields);

    const std::string& code() const { return _code; }

private:
    std::string _code;
};

} // namespace VavuroVero
