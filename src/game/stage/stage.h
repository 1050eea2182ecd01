#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/input/pointer_handlers.h"
#include "engine/math/rect.h"
#include "engine/tween/tween.h"
#include "game/chapters/stage_script.h"
#include "game/stage/stage_data.h"
#include "game/stage/stage_setting.h"
#include "game/upgrades/temporary_reward_setting.h"
#include "services/debug/currency_target.h"
#include "toolkit/collections/hash_set_list.h"
#include "toolkit/pools/active_pooling_container_prefab_bundle.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace VavuroVero {

class ActionSpot;
class Button;
struct CharacterUpgradeData;
class CountdownItem;
class IProgressTarget;
class IResourceReceiver;
class IResourceRequire;
class Manager;
class ManualMoveController;
class MultipleChoiceOption;
class OfficeMasterData;
class PlayerUpgradeMasterData;
class ResourceConverterBuilding;
class ResourceObjectSpotBuilding;
class ResourceTrash;
class RestingItems;
class StaffUpgradeMasterData;
class TemporaryRewardArea;
class UI;

/// The root of a stage scene and the hub of the game: everything on the floor reaches everything else through it.
/// Each group of operations below has a source file of its own.
class Stage final : public Engine::Behaviour,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler,
                    public Velmora::HyperCasual::ICurrencyTarget {
public:
    using Data = StageData;

    /// One rank.
    struct ProgressSetting {
        static void Describe(Engine::Fields<ProgressSetting>& fields);

        /// The total of stars that completes it.
        int requiredProgress = 12;
        /// Paid on arriving at it.
        Amounts resourceRewards;
    };

    enum class ProgressState { Valid, CompleteAll, Invalid };

    struct Rank {
        ProgressState state = ProgressState::Invalid;
        const ProgressSetting* setting = nullptr;
        int index = -1;
    };

    /// Seconds for which the camera rests on a goal.
    static constexpr float FocusSeconds = 1.5f;

    // stage.cpp: the stored fields and the main loop.
    static void Describe(Engine::Fields<Stage>& fields);
    const Data& data() const { return *_data; }
    Engine::Ref<Character> playerCharacter() const { return _playerCharacter; }
    std::string productName() const;
    void PlayOneShot(Engine::Ref<Engine::AudioClip> clip);
    /// Lets interstitials show again.
    void OnUiHide() { _canShowInterstital = true; }
    void DrawGizmos() const;

    // stage_assembly.cpp
    void Init(Manager& manager, Data& data);
    /// While this holds, whatever is restored skips its animation and its sound.
    bool isInitalizing() const { return _isInitalizing; }
    /// Reports build sites that share an id or a building.
    void CheckBuildSites() const;
    /// The active tables.
    auto GetResourceConsumeSpots() const { return _tables | std::views::filter(&Stage::IsActiveTable); }
    /// The active buildings within the range, nearest first.
    std::vector<Engine::Ref<Building>> GetBuildingsByClosestDistance(const Engine::Vector3& position,
                                                                     float range) const;
    /// Every building of the stage, active or not, in the order of assembly.
    std::span<const Engine::Ref<Building>> buildings() const { return _buildings; }
    /// What each of `buildings()` is, in their order, cast once for all who ask in every frame or save: the casts
    /// cost them more than the rest of the asking.
    struct BuildingRoles {
        Engine::Ref<Building> building;
        ResourceGeneratorBuilding* generator = nullptr;
        StackCashRegisterBuilding* counter = nullptr;
        ResourceConsumeBuilding* table = nullptr;
        ResourceConverterBuilding* converter = nullptr;
        ResourceObjectSpotBuilding* pile = nullptr;
        IResourceRequire* needy = nullptr;
        IResourceReceiver* receiver = nullptr;
        ResourceTrash* trash = nullptr;
    };
    std::span<const BuildingRoles> buildingRoles() const;
    std::vector<Engine::Ref<Building>> GetBuildingsRandom() const;

    // stage_spawning.cpp: characters, items and icons. What cannot be made comes back empty.
    /// Everybody on the stage, in the order of arrival.
    std::span<const Engine::Ref<Character>> characters() const { return _characters.list(); }
    void AddCharacter(Character& character);
    /// Gives it back to its pool.
    void RemoveCharacter(Character& character);
    template <class T>
    Engine::Ref<T> GetOrInstantiate(const Engine::Ref<T>& prefab, Engine::Ref<Engine::Transform> parent = nullptr) {
        if (!_prefabPools) throw std::logic_error("The stage makes nothing before it is created.");
        return _prefabPools->GetOrInstantiate(prefab, parent);
    }
    Engine::Ref<Character> TrySpwanCustomer(CustomerType customerType);
    Engine::Ref<StaffController> SpawnStaff();
    Engine::Ref<Character> SpawnCashier();
    Engine::Ref<Character> SpawnCharacter(const Engine::Ref<Character>& prefab);
    Engine::Vector3 GetExitPosition(CustomerType customerType) const;
    /// Walks the customer to an exit, and removes it there.
    void SendToExit(Character& customer, CustomerType customerType);
    /// From the stage's theme, or else from the default one.
    Engine::Ref<ResourceObject> LoadPrefab(int resourceId);
    Engine::Ref<Engine::Sprite> LoadResourceIcon(int resourceId);
    Engine::Ref<ResourceObject> GetResourceObject(int resourceId);
    /// Destroys an item of the stage's pools, which will make another when one is wanted.
    void ReleaseResourceObject(ResourceObject& item);
    /// The loose items that lie still.
    RestingItems& restingItems() const { return *_restingItems; }
    std::string GetResourceIconTag(int resourceId) const;

    // stage_saving.cpp
    /// Takes a snapshot of the buildings' contents and writes the record.
    void SaveStageData();
    std::optional<GeneratorData> TryGetData(const ResourceGeneratorBuilding& building) const;
    std::optional<CashRegisterData> TryGetData(const StackCashRegisterBuilding& building) const;
    std::optional<ConsumeData> TryGetData(const ResourceConsumeBuilding& building) const;
    std::optional<ConverterData> TryGetData(const ResourceConverterBuilding& building) const;
    std::optional<ObjectSpotData> TryGetData(const ResourceObjectSpotBuilding& building) const;

    // stage_movement.cpp: steering and the camera.
    void OnBeginDrag(const Engine::PointerEvent& pointer) override { MoveCharacter(pointer); }
    void OnDrag(const Engine::PointerEvent& pointer) override { MoveCharacter(pointer); }
    void OnEndDrag(const Engine::PointerEvent&) override { StopMove(); }
    /// The drag is a joystick, anchored where the finger went down.
    void MoveCharacter(const Engine::PointerEvent& pointer);
    void StopMove();
    void LockMove(bool isLock);
    bool isLockMove() const { return _isLockMove; }
    Tween::Sequence FocusAndLock(const Engine::Vector3& position, float duration);
    Tween::Sequence BackToCharacterAndUnlock(float duration);
    /// Shows the place for a while and comes back. A chapter's focus cannot be replaced: the handle is then empty.
    Engine::RoutineHandle FocusAndLock(bool isChapter, const Engine::Vector3& position, float waitDuration);
    bool IsFocusing() const { return _focusAndLockCoroutine.isRunning(); }
    /// Takes a player who is stuck back to the start.
    void EscapePlayer();

    // stage_currency.cpp
    int GetCurrency(Const::Currency currency) const;
    void AddCurrency(Const::Currency currency, int amount);
    /// With a toast, and icons that fly from that place in the world to the counter.
    void AddCurrency(Const::Currency currency, int amount, const Engine::Vector3& fromPosition);
    void AddMoney(int amount) override { AddCurrency(Const::Currency::Money, amount); }
    void AddGem(int amount) override { AddCurrency(Const::Currency::Gem, amount); }
    void AddPlayerCharacterResource(int resourceId, int amount);
    /// `placement` tells analytics what gems were spent on.
    bool TryConsumeCurrency(Const::Currency currency, int amount, std::string_view placement);
    /// Refreshes the HUD's counters, if the character is the player.
    void UpdateResource(const Character& character);
    /// The toast for a gem button that the player cannot afford.
    void ShowNotEnoughGems(const Engine::SceneObject& button);

    /// A spot tells when it comes to have units on their way to it, and when it no longer has any.
    void NoteUnitsInFlight(bool hasUnitsInFlight) { _spotsWithUnitsInFlight += hasUnitsInFlight ? 1 : -1; }

    // stage_progress.cpp: stars and ranks.
    void OnCompleteProgress(const IProgressTarget& target);
    void ProcessProgress();
    /// Stars are on their way, or waiting their turn.
    bool isProcessingProgress() const { return _processingProgessTarget || !_progressQueue.empty(); }
    Rank TryGetProgressSetting(int progress) const;
    /// After the last rank it is one more than their number. Nothing without ranks.
    std::optional<int> TryGetCurrentProgressIndex() const;
    void UpdateProgressGauge();
    void OnProgressRankUp(int progressIndex);
    /// An empty handle when that rank has no result screen.
    Engine::RoutineHandle PlayProgressResult(int completedProgressIndex);
    /// Whether a progress site reveals it.
    bool IsProgressAvailableObject(const Engine::SceneObject& object) const;
    void SetDisturberTime(float time);
    bool TrySetSleeper();
    void DebugCompleteProgress();

    // stage_chapters.cpp
    void StartChapter();
    /// Null after the last.
    const StageScript::Chapter* chapter() const { return _chapter; }
    void FocusChapterTarget();
    Engine::Ref<UnlockSpotBase> TryGetChapterUnlockSpot() const;
    std::optional<int> TryGetCashRegisterCustomerRequest(const StackCashRegisterBuilding& cashRegister) const;
    void DisplayMessage(const std::string& message, float duration);
    void HideMessage();
    void DisplayWorldArrow(const Engine::Vector3& position, float duration);
    void HideWorldArrow();

    // stage_boards.cpp: the offices' boards and the buildings'.
    void ShowPlayerUpgrade();
    void ShowStaffUpgrade();
    /// Opens the board and holds the player in place; gives its three cards.
    std::vector<Engine::Ref<MultipleChoiceOption>> ShowBuildingUpgrade();
    void CloseMultipleChoiceUi();
    /// False while the board closes and while an advertisement is under way.
    bool IsBoardTakingOrders() const;
    /// Sets up one of a card's buttons. It buys only while the board is taking orders.
    Engine::Ref<Button> AddBoardButton(MultipleChoiceOption& card, int index, const std::string& text,
                                       const Engine::Color& color, std::function<void()> buy);
    void SetOption(MultipleChoiceOption& option, int currentGrade, const CharacterUpgradeData& master, bool isPlayer,
                   std::function<void()> onUpgrade, bool forceDisable);
    Engine::Ref<OfficeMasterData> playerUpgradeMasterData() const;
    Engine::Ref<OfficeMasterData> staffUpgradeMasterData() const;
    void UpdatePlayerParameters();
    void UpdateStaffParameters();
    /// The money that the profits upgrade adds to each unit sold.
    int profitsUpAmount() const { return _profitsUpAmount; }

    // stage_rewards.cpp: the timed rewards.
    /// Sends the analytics event that is named by the prefix and the type.
    static void SendRewardEvent(std::string_view prefix, TemporaryRewardType type, int value);
    void ShowPlayerTemporaryUpgradeArea();
    void ShowGemTemporaryRewardArea();
    /// A case with the spot's whole price, beside it.
    void ShowMoneyTemporaryRewardArea(const UnlockSpotBase& spot);
    void ShowTemporaryRewardArea(TemporaryRewardType type, int value, const Engine::Vector3& position);
    void HideTemporaryRewardArea(TemporaryRewardType type);
    void ShowTemporaryRewardWindow(TemporaryRewardType type, int value);
    void GetTemporaryReward(TemporaryRewardType type, int value);
    void ResetTemporaryEffect(TemporaryRewardType type);
    void OnPlayerMoneyEmpty();
    void DebugTemporaryRewardArea();

private:
    /// Stars that are earned and wait for their animation.
    struct EarnedStars {
        Engine::Ref<Engine::Transform> source;
        /// Those that the record does not count yet.
        int count;
    };
    struct Boost {
        Engine::Ref<CountdownItem> countdown;
        int percent;
    };
    enum class Office { Player, Staff };

    void OnCreate() override;
    void OnLateUpdate() override;
    /// Has the pools make what a burst of hand-outs will want, an item a frame.
    void MakeAhead();
    void UpdateSleeper();
    UI& ui() const;

    static bool IsActiveTable(const Engine::Ref<ResourceConsumeBuilding>& table);
    void ApplySetting();
    void ReplaceBuilding(Building& old, const Engine::Ref<Building>& prefab);
    void BakeNavigation();
    void InitBuildingsAndSpots();
    void InitProgressSites();

    void WriteRecord();
    Amounts CountOwedResources(int progressOnceCounted) const;

    Engine::Routine CoFocusAndLock(Engine::Vector3 position, float waitDuration);
    Engine::Routine CoEscape();

    void RecoverLostStars();
    void ResumeRankEffects();
    Engine::Routine CoProcessProgress();
    Engine::Routine CoRankUp(Rank rank);
    void CountStars(int count);
    Engine::Routine CoProgressResult(int progressIndex);

    Engine::Routine CoRunChapters();

    void ShowOffice(Office office);
    void FillOffice(Office office, const std::vector<Engine::Ref<MultipleChoiceOption>>& cards);
    void BuyGrade(Office office, int line);

    bool areTimedRewardsOn() const { return _stageScript && _stageScript->IsPlayerUpgradeUnlocked(); }
    void UpdateTimedRewards();
    void ShowAtOneOf(TemporaryRewardType type, const std::vector<Engine::Ref<Engine::Transform>>& places);
    /// The type's area, made on first use.
    TemporaryRewardArea& RewardAreaOf(TemporaryRewardType type);
    /// Where the areas of the other types are shown.
    std::vector<Engine::Vector3> ShownRewardPlaces(TemporaryRewardType except) const;
    /// Where the camera is while the player stands there.
    Engine::Vector3 EyeOver(const Engine::Vector3& place) const;
    /// Where the area's canvases, put there, are seen on the floor from the eye, grown by the margin.
    static std::vector<Engine::Rect> SeenRewardAt(const TemporaryRewardArea& area, const Engine::Vector3& place,
                                                  const Engine::Vector3& eye, float margin);
    /// Whether the area, put there, stands on walkable floor clear of every other area and of the player, and neither
    /// it nor its label is seen over another area's face, a label in the world, a building, or a reward at one of the
    /// `taken` places, by a player who stands on it or at one of the `standpoints`. Buildings count `withBuildings`.
    bool IsClearFor(const TemporaryRewardArea& area, const Engine::Vector3& place,
                    std::span<const Engine::Vector3> taken, std::span<const Engine::Vector3> standpoints,
                    bool withBuildings) const;
    bool IsSeenClearFrom(const TemporaryRewardArea& area, const Engine::Vector3& place,
                         std::span<const Engine::Vector3> taken, const Engine::Vector3& standpoint,
                         bool withBuildings) const;
    /// Of each building on show, the bounds of what it draws, gathered once a frame for placing the reward areas:
    /// walking the buildings' piles, of thousands of items, took milliseconds for every place that was tried.
    std::span<const std::vector<Engine::Bounds>> DrawnBuildingBounds() const;
    void StartBoost(TemporaryRewardType type, int percent, const TemporaryRewardData& data);
    void ApplyBoosts();

    // Set by content.
    Engine::Ref<StageSetting> _setting;
    std::string _themeName;
    std::string _productName;
    std::string _defaultThemeName = "DefaultTheme";
    CustomerPrefabLists _customerPrefabLists;
    Engine::Ref<ActionSpot> _sleepActionSpot;
    /// Seconds between sleeping customers.
    float _sleepInterval = 500;
    std::vector<Engine::Ref<StaffController>> _staffPrefabs;
    Engine::Vector3 _staffAppearLocalPosition{10, 0, 10};
    std::vector<Engine::Ref<Character>> _cashierPrefabs;
    Engine::Ref<TemporaryRewardArea> _temporaryRewardAreaPrefab;
    Quillmoor::SerializableDictionary<CustomerType, std::vector<Engine::Vector3>> _exitPositionLists;
    Amounts _initialResources;
    /// Carried items that the HUD counts.
    std::vector<int> _countResourceIds;
    std::vector<ProgressSetting> _progressSettings;
    /// The rank from which customers sleep and phone.
    int _disturberProgressIndex = 3;
    Engine::Ref<PlayerUpgradeMasterData> _playerUpgradeMasterData;
    Engine::Ref<StaffUpgradeMasterData> _staffUpgradeMasterData;
    std::vector<Engine::Ref<Engine::Transform>> _temporaryCapacityPosition;
    std::vector<Engine::Ref<Engine::Transform>> _temporarySpeedPosition;
    std::vector<Engine::Ref<Engine::Transform>> _temporaryGemPosition;

    // What is on the stage.
    Engine::Ref<Manager> _manager;
    /// Null until `Init`; SaveData owns it.
    Data* _data = nullptr;
    bool _isInitalizing = false;
    Quillmoor::HashSetList<Engine::Ref<Character>> _characters;
    Quillmoor::HashSetList<Engine::Ref<ManualMoveController>> _moves;
    Quillmoor::HashSetList<Engine::Ref<StaffController>> _staffs;
    Engine::Ref<Character> _playerCharacter;
    std::vector<Engine::Ref<Building>> _buildings;
    /// Whether the buildings' tables in the record are of this stage's buildings alone.
    bool _hasSnapshot = false;
    mutable std::vector<BuildingRoles> _buildingRoles;
    mutable std::vector<std::vector<Engine::Bounds>> _drawnBuildingBounds;
    /// The frame that `_drawnBuildingBounds` was gathered in.
    mutable int _drawnBuildingBoundsFrame = -1;
    std::vector<Engine::Ref<ResourceConsumeBuilding>> _tables;
    std::vector<Engine::Ref<UnlockSpotBase>> _spots;
    /// Those of the spots whose units in flight a save must give back; a save looks at the spots only while any do.
    int _spotsWithUnitsInFlight = 0;
    std::vector<Engine::Ref<ProgressSite>> _progressSites;
    Engine::Ref<StageScript> _stageScript;
    const StageScript::Chapter* _chapter = nullptr;
    Engine::Ref<Engine::AudioSource> _audioSource;

    std::optional<Quillmoor::ActivePoolingContainerPrefabBundle<>> _prefabPools;
    Engine::Ref<RestingItems> _restingItems;
    /// What each id has given, so that a theme's gap is reported once.
    std::map<int, Engine::Ref<ResourceObject>> _resourcePrefabs;
    std::map<int, Engine::Ref<Engine::Sprite>> _resourceIcons;
    Amounts _resourceCounter;

    std::deque<EarnedStars> _progressQueue;
    std::optional<EarnedStars> _processingProgessTarget;
    /// 0 or less while it is off.
    float _sleeperTimer = 0;

    std::optional<Office> _openOffice;
    int _profitsUpAmount = 0;
    std::map<TemporaryRewardType, Engine::Ref<TemporaryRewardArea>> _temporaryRewardAreas;
    std::map<TemporaryRewardType, Boost> _boosts;
    float _playerTemporaryUpgradeTimer = 0;
    float _moneyRewardTimer = 0;
    float _gemRewardTimer = 0;

    /// An interstitial needs both: the first rank has been reached, and no board or window holds it back.
    bool _willShowInterstital = false;
    bool _canShowInterstital = false;

    bool _isLockMove = false;
    Engine::Vector3 _playerStartPosition;
    Tween::Sequence _focusAndLockSequence;
    Engine::RoutineHandle _focusAndLockCoroutine;
    bool _overridableFocusAndLock = true;
    bool _isEscaping = false;
};

} // namespace VavuroVero
