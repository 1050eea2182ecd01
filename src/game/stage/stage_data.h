#pragma once

#include <optional>
#include <string>

#include "game/stage/const.h"
#include "game/stage/records.h"

namespace VavuroVero {

/// All that the player has achieved on one stage. Spots and the player's character hold on to their own parts of it
/// and write straight into them; the building tables are a snapshot, taken for each save.
class StageData {
public:
    template <class T>
    using ByNumber = Quillmoor::SerializableDictionary<int, std::shared_ptr<T>>;
    template <class T>
    using ByName = Quillmoor::SerializableDictionary<std::string, T>;

    static void Describe(Engine::Fields<StageData>& fields);

    /// Whether the player has been given the initial resources.
    bool isInit() const { return _isInit; }
    void ToInit() { _isInit = true; }

    const ByNumber<UnlockSpotData>& buildSites() const { return _buildSites; }
    const ByNumber<UpgradeSpotData>& buildingUpgradeSpots() const { return _buildingUpgradeSpots; }
    /// False when the id is taken.
    bool TryAddBuildSite(int id, std::shared_ptr<UnlockSpotData> data);
    bool TryAddBuildingUpgradeSpot(int id, std::shared_ptr<UpgradeSpotData> data);

    const std::shared_ptr<CharacterData>& playerCharacterData() const { return _playerCharacterData; }

    /// The stars. Like the chapter and the grades, a negative number in a save reads as 0.
    int progress() const { return std::max(_progress, 0); }
    void SetProgress(int value) { _progress = value; }
    int chapterIndex() const { return std::max(_chapterIndex, 0); }
    void SetChapterIndex(int index) { _chapterIndex = index; }

    int GetPlayerUpgrade(Const::PlayerUpgradeType type) const;
    int GetStaffUpgrade(Const::StaffUpgradeType type) const;
    void IncreasePlayerUpgrade(Const::PlayerUpgradeType type);
    void IncreaseStaffUpgrade(Const::StaffUpgradeType type);

    void ClearResourceGenerators() { _resourceGenerators.Clear(); }
    void AddResourceGenerator(const std::string& id, GeneratorData data) {
        _resourceGenerators.Set(id, std::move(data));
    }
    auto TryGetResourceGeneratorData(const std::string& id) const { return _resourceGenerators.TryGetValue(id); }

    void ClearStackCashRegisters() { _stackCashRegisters.Clear(); }
    void AddStackCashRegister(const std::string& id, CashRegisterData data) {
        _stackCashRegisters.Set(id, std::move(data));
    }
    auto TryGetStackCashRegisterData(const std::string& id) const { return _stackCashRegisters.TryGetValue(id); }

    void ClearResourceConsumes() { _resourceConsumes.Clear(); }
    void AddResourceConsume(const std::string& id, ConsumeData data) { _resourceConsumes.Set(id, std::move(data)); }
    auto TryGetResourceConsumeData(const std::string& id) const { return _resourceConsumes.TryGetValue(id); }

    void ClearResourceConverters() { _resourceConverters.Clear(); }
    void AddResourceConverter(const std::string& id, ConverterData data) {
        _resourceConverters.Set(id, std::move(data));
    }
    auto TryGetResourceConverterData(const std::string& id) const { return _resourceConverters.TryGetValue(id); }

    void ClearResourceObjectSpots() { _resourceObjectSpots.Clear(); }
    void AddResourceObjectSpot(const std::string& id, ObjectSpotData data) {
        _resourceObjectSpots.Set(id, std::move(data));
    }
    auto TryGetResourceObjectSpotData(const std::string& id) const { return _resourceObjectSpots.TryGetValue(id); }

    /// The items that lie loose on the floor, by id and square metre, as the last snapshot found them.
    const std::vector<RestingCellData>& restingResources() const { return _restingResources; }
    void SetRestingResources(std::vector<RestingCellData> cells) { _restingResources = std::move(cells); }

private:
    bool _isInit = false;
    ByNumber<UnlockSpotData> _buildSites;
    ByNumber<UpgradeSpotData> _buildingUpgradeSpots;
    std::shared_ptr<CharacterData> _playerCharacterData = std::make_shared<CharacterData>();
    int _progress = 0;
    Quillmoor::SerializableDictionary<Const::PlayerUpgradeType, int> _playerUpgrades;
    Quillmoor::SerializableDictionary<Const::StaffUpgradeType, int> _staffUpgrades;
    int _chapterIndex = 0;
    ByName<GeneratorData> _resourceGenerators;
    ByName<CashRegisterData> _stackCashRegisters;
    ByName<ConsumeData> _resourceConsumes;
    ByName<ConverterData> _resourceConverters;
    ByName<ObjectSpotData> _resourceObjectSpots;
    std::vector<RestingCellData> _restingResources;
};

} // namespace VavuroVero
