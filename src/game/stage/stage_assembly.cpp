/*
 * Assembles the stage and then answers questions about the buildings on it. `Init` stores the
 * manager and the record, swaps buildings for the setting's replacements, gathers the characters,
 * bakes the navigation, and only then initialises buildings, spots and progress sites, so the
 * lists it fills hold the replacements and not what they replaced. Each build site or upgrade spot
 * is tied to a record in the stage data by its id. The queries at the end work from `_buildings`
 * as gathered there, and most of them leave out what is inactive at the moment of asking.
 */
#include <algorithm>

#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_surface.h"
#include "game/boot/manager.h"
#include "game/buildings/action_spot.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_converter_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/buildings/resource_object_spot_building.h"
#include "game/buildings/resource_trash.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/characters/character.h"
#include "game/resources/resting_items.h"
#include "game/spots/build_site.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/spots/progress_site.h"
#include "game/staff/jobs.h"
#include "game/stage/stage.h"
#include "utils/random.h"

namespace VavuroVero {

using namespace Engine;

namespace {

/// The record that a table holds under the spot's id, or a new one that is added under it.
template <class Record, class TryAdd>
std::shared_ptr<Record> RecordOf(const StageData::ByNumber<Record>& table, const UnlockSpotBase& spot, TryAdd tryAdd,
                                 std::string_view kind) {
    // An id that is present but holds null counts as not found. Spots that share an id get the
    // same record here, and so share its state.
    if (auto found = table.TryGetValue(spot.id()).value_or(nullptr)) return found;
    auto record = std::make_shared<Record>();
    // If the id is refused, the spot still gets its new record and can work with it, but the table
    // does not hold that record.
    if (!tryAdd(spot.id(), record)) {
        Log::Error("{0}のIDが重複しているため、ID{1}の{0}のデータを作成できませんでした。 {0}名:{2}", kind, spot.id(),
                   spot.name());
    }
    return record;
}

} // namespace

void Stage::CheckBuildSites() const {
    const auto sites = FindAllInChildren<BuildSite>(Include::Inactive);
    for (const auto& a : sites) {
        for (const auto& b : sites) {
            if (a == b) continue;
            if (a->id() == b->id()) {
                Log::Error("{0}と{1}のIDが重複しています。(ID{2})修正しないとセーブデータに影響が出ます。", a->name(),
                           b->name(), a->id());
            }
            // Sites without a building are skipped, or two empty ones would be reported as sharing
            // one.
            if (a->build() && a->build() == b->build())
                Log::Error("{}と{}のBuildが同じです。 #{}", a->name(), b->name(), a->build()->name());
        }
    }
}

void Stage::Init(Manager& manager, Data& data) {
    _isInitalizing = true;
    _manager = manager;
    _data = &data;
    // Must come before anything that takes objects from the pools: `GetOrInstantiate` throws while
    // they are missing.
    _prefabPools.emplace(transform());
    _restingItems = SceneObject::Create("RestingItems", transform())->Add<RestingItems>();
    _restingItems->Init(*this);
    // Puts the ranks in ascending order of stars, whatever order content lists them in: 12, 40, 25
    // becomes 12, 25, 40. Equal totals keep their content order.
    std::ranges::stable_sort(_progressSettings, {}, &ProgressSetting::requiredProgress);

    _stageScript = Find<StageScript>();
    if (_stageScript) _stageScript->BuildChapters();
    // Comes after the script is found, because `ReplaceBuilding` passes each swap on to it, and
    // before any list of characters, buildings or spots is gathered.
    if (_setting) ApplySetting();

    for (const auto& character : FindAllInChildren<Character>()) AddCharacter(*character);
    BakeNavigation();
    if (_playerUpgradeMasterData) UpdatePlayerParameters();
    if (_staffUpgradeMasterData) UpdateStaffParameters();
    InitBuildingsAndSpots();
    InitProgressSites();

    // The initial resources are given only while the record is not marked as initialised; the mark
    // is set once they have all been added.
    if (!data.isInit()) {
        for (const auto& [id, amount] : _initialResources) AddPlayerCharacterResource(id, amount);
        data.ToInit();
    }
    UpdateProgressGauge();
    RecoverLostStars();
    StartChapter();
    ResumeRankEffects();

    _playerTemporaryUpgradeTimer = 30;
    _gemRewardTimer = 180;
    if (_sleepActionSpot) _sleepActionSpot->Hide();
    // The player character must be known by now, since its position is read without a check.
    _playerStartPosition = _playerCharacter->transform().position();
    // Still inside the initialising phase, so that restored items skip their animation and sound.
    _restingItems->Lay(data.restingResources());
    _isInitalizing = false;
}

// Empty values in the setting leave the stage's own in place. A customer list is taken over only
// for a type that the stage already lists, so a setting cannot introduce a new type.
void Stage::ApplySetting() {
    _setting->Init();
    if (!_setting->themeName().empty()) _themeName = _setting->themeName();
    for (const auto& [type, prefabs] : _setting->customerPrefabLists()) {
        if (_customerPrefabLists.ContainsKey(type)) _customerPrefabLists.Set(type, prefabs);
    }
    if (!_setting->staffPrefabs().empty()) _staffPrefabs = _setting->staffPrefabs();
    if (!_setting->cashierPrefabs().empty()) _cashierPrefabs = _setting->cashierPrefabs();

    const auto buildings = FindAllInChildren<Building>(Include::Inactive);
    // The list is complete before the first swap, so replacements are not visited themselves.
    for (const auto& building : buildings | std::views::reverse) {
        const auto replaceable = building.As<IReplaceableBuilding>();
        if (const auto prefab = replaceable ? _setting->TryGetReplacePrefab(*replaceable) : nullptr)
            ReplaceBuilding(*building, prefab);
    }
}

// Puts the new building in the old one's place, takes over its state through `Replace`, redirects
// whatever refers to the old one, and destroys the old one last. `place` belongs to the old
// building, so it must live until then.
void Stage::ReplaceBuilding(Building& old, const Ref<Building>& prefab) {
    const Transform& place = old.transform();
    const auto building = Instantiate(prefab, place.position(), place.rotation(), place.parent());
    building->transform().SetLocalScale(place.localScale());
    try {
        building.As<IReplaceableBuilding>()->Replace(dynamic_cast<IReplaceableBuilding&>(old));
    } catch (const std::exception& error) {
        Log::Error("{} is kept, because it could not be replaced: {}", old.name(), error.what());
        return DestroyImmediate(building->gameObject());
    }
    // Customers take tables in this order, so a theme must not change it.
    building->transform().SetSiblingIndex(place.siblingIndex());

    // Inactive users count too, or they would be left pointing at a destroyed building.
    for (const auto& user : FindAllInChildren<IUseBuidling>(Include::Inactive)) {
        if (user->targetBuilding() == &old) user->SetBuilding(*building);
    }
    for (const auto& site : FindAllInChildren<ProgressSite>(Include::Inactive)) {
        site->TryReplaceTargets(old.gameObject(), building->gameObject());
    }
    if (_stageScript) _stageScript->TryReplaceTargets(old.gameObject(), building->gameObject());
    Log::Info("{}を置き換えました。", old.name());
    DestroyImmediate(old.gameObject());
}

// Characters are switched off during the bake so that they are not present in it. Afterwards each
// one is switched on, whatever its state was before.
void Stage::BakeNavigation() {
    for (const auto& character : _characters) character->gameObject().SetActive(false);
    for (const auto& surface : FindAllInChildren<NavSurface>()) surface->Bake();
    for (const auto& character : _characters) character->gameObject().SetActive(true);
}

void Stage::InitBuildingsAndSpots() {
    _buildings = FindAllInChildren<Building>(Include::Inactive);
    _tables = FindAllInChildren<ResourceConsumeBuilding>(Include::Inactive);
    _spots = FindAllInChildren<UnlockSpotBase>(Include::Inactive);
    for (const auto& building : _buildings) building->Init(*this);

    // Starts as all buildings and loses those that a build site is responsible for; what remains
    // is built at once. With five buildings and two sites for two of them, three are built here.
    std::vector<Ref<Building>> standing = _buildings;
    for (const auto& spot : _spots) {
        if (spot.As<BuildingUpgradeSpot>()) continue;
        const auto tryAdd = std::bind_front(&Data::TryAddBuildSite, _data);
        spot->Init(*this, RecordOf(_data->buildSites(), *spot, tryAdd, "BuildSite"));
        if (const auto site = spot.As<BuildSite>()) std::erase(standing, site->build());
    }
    for (const auto& building : standing) building->Build();

    // Last, since they ask whether their buildings stand.
    for (const auto& spot : _spots) {
        if (!spot.As<BuildingUpgradeSpot>()) continue;
        const auto tryAdd = std::bind_front(&Data::TryAddBuildingUpgradeSpot, _data);
        spot->Init(*this, RecordOf(_data->buildingUpgradeSpots(), *spot, tryAdd, "BuildingUpgradeSpot"));
    }
}

void Stage::InitProgressSites() {
    _progressSites = FindAllInChildren<ProgressSite>(Include::Inactive);
    // Two passes, so that every site is initialised before the first one checks its progress.
    for (const auto& site : _progressSites) site->Init(*this);
    for (const auto& site : _progressSites) site->CheckProgress();
}

// Inactive parents count as well. `GetResourceConsumeSpots` runs this while its view is walked, so
// the answer is the table's state at that moment.
bool Stage::IsActiveTable(const Ref<ResourceConsumeBuilding>& table) {
    return table->gameObject().isActiveInHierarchy();
}

std::vector<Ref<Building>> Stage::GetBuildingsByClosestDistance(const Vector3& position, float range) const {
    const auto sqrDistance = [&](const Ref<Building>& building) {
        return Math::SqrLength(building->transform().position() - position);
    };
    std::vector<Ref<Building>> buildings = _buildings;
    std::erase_if(buildings, [&](const Ref<Building>& building) {
        // Squares are compared to save the roots. With a range of 3 the limit is 9: a building 4
        // away gives 16 and is dropped, one exactly 3 away stays.
        return !building->gameObject().isActiveInHierarchy() || sqrDistance(building) > range * range;
    });
    // Buildings equally far away keep their order of assembly.
    std::ranges::stable_sort(buildings, {}, sqrDistance);
    return buildings;
}

std::vector<Ref<Building>> Stage::GetBuildingsRandom() const {
    std::vector<Ref<Building>> buildings = _buildings;
    std::erase_if(buildings,
                  [](const Ref<Building>& building) { return !building->gameObject().isActiveInHierarchy(); });
    return Utils::GetRandomSorted(buildings);
}

std::span<const Stage::BuildingRoles> Stage::buildingRoles() const {
    // Compares length, order and identity, so a change to `_buildings` of any of these kinds
    // causes a rebuild on the next call. A rebuild invalidates spans handed out earlier.
    const auto isSame = [&] {
        return std::ranges::equal(
            _buildingRoles, _buildings, {}, [](const BuildingRoles& each) { return each.building.get(); },
            [](const Ref<Building>& building) { return building.get(); });
    };
    if (!isSame()) {
        _buildingRoles.clear();
        for (const auto& building : _buildings) {
            // The values must follow the order of the fields in `BuildingRoles`. A role that the
            // building does not have is null, and one building can have several.
            _buildingRoles.push_back(
                {building, building.As<ResourceGeneratorBuilding>().get(),
                 building.As<StackCashRegisterBuilding>().get(), building.As<ResourceConsumeBuilding>().get(),
                 building.As<ResourceConverterBuilding>().get(), building.As<ResourceObjectSpotBuilding>().get(),
                 building.As<IResourceRequire>().get(), building.As<IResourceReceiver>().get(),
                 building.As<ResourceTrash>().get()});
        }
    }
    return _buildingRoles;
}

} // namespace VavuroVero
