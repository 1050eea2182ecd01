#pragma once

#include <optional>

#include "game/buildings/producer.h"
#include "game/resources/resource_receiver.h"
#include "game/staff/jobs.h"
#include "game/stage/records.h"

namespace VavuroVero {

class IconPin;
class ResourceConverterBuilding;

/// The settings of a converter. No template can take them over.
class ReplaceableResourceConverterBuilding : public Producer<ResourceConverterBuilding> {
public:
    /// Throws.
    void Replace(IReplaceableBuilding& building) override;
};

/// Turns a recipe of delivered inputs into one product per cycle, for as long as somebody stands at it.
class ResourceConverterBuilding : public ReplaceableResourceConverterBuilding,
                                  public IResourceReceiver,
                                  public IResourcePickUpEvent,
                                  public IResourceReceiveEvent,
                                  public IStaffOperate,
                                  public IStaffTakeResource,
                                  public IResourceRequire {
public:
    using Data = ConverterData;

    static void Describe(Engine::Fields<ResourceConverterBuilding>& fields);

    void Init(Stage& stage) override;
    void SetUpgradeData(const BuildingOptionData* upgradeData) override;
    Data GetData() const;

    bool IsEnoughResource() const;
    int CountResource(int id) const;
    /// Somebody is at work, or nobody is needed.
    bool CheckWorker() const;
    Engine::Routine CoGenerate();
    void UpdateIconPin();

    /// A full input stack refuses more.
    bool CanReceive(int resourceId) const override;
    void Receive(int) override {}
    Engine::Vector3 GetReceivePosition(IResource& resource) const override;
    void CompleteReceive(IResource& resource) override;

    bool ShouldOperate(const Character& staff) const override;
    bool ShouldAbortOperation() const override;
    bool CanTake() const override;
    int takableResourceId() const override { return _resourceObjectId; }
    bool TryTakeBack(ResourceObject& item) override;
    bool IsRequired(int resourceId) const override { return _requiredResources.ContainsKey(resourceId); }
    Engine::Vector3 GetDestination() const override;

private:
    void OnUpdate() override;
    Engine::Vector3 operatePosition() const override;
    Engine::Vector3 takePosition() const override;

    void Restore(const Data& data);
    Engine::Routine CoWaitForWorker();
    Engine::Routine CoUseStackedInputs(Engine::Ref<ResourceObject> product);
    Engine::Routine CoMoveInto(Engine::Ref<ResourceObject> input, Engine::Ref<ResourceObject> product);
    Engine::Ref<ResourceObject> FindTopmostInput(const Amounts& remaining) const;

    /// Without it, inputs are only counted.
    Engine::Ref<StackController> _sourceStackController;
    /// Where the product grows, in its own space.
    Engine::Vector3 _generateingPosition;
    Engine::Ref<StackController> _generatedStackController;
    /// Without it, the converter works by itself.
    Engine::Ref<CharacterCountArea> _workerArea;

    Engine::RoutineHandle _production;
    float _remainNextGenerateTime = 0;
    Engine::Ref<Character> _cashierStaff;
    Amounts _currentResources;
    Engine::Ref<IconPin> _iconPin;
    std::optional<Data> _initData;
};

} // namespace VavuroVero
