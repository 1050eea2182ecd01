#pragma once

#include <optional>

#include "game/buildings/producer.h"
#include "game/resources/resource_receiver.h"
#include "game/staff/jobs.h"
#include "game/stage/records.h"

namespace VavuroVero {

class ResourceGeneratorBuilding;

/// The settings of a generator, which a theme's template takes over.
class ReplacableResourceGeneratorBuilding : public Producer<ResourceGeneratorBuilding> {
public:
    static void Describe(Engine::Fields<ReplacableResourceGeneratorBuilding>& fields);

    void Replace(IReplaceableBuilding& building) override;

protected:
    int _generatePerOnce = 2;
    /// Starts full.
    bool _prewarm = false;
};

/// A machine that makes items on a timer, and piles them on its stack or throws them onto the floor.
class ResourceGeneratorBuilding : public ReplacableResourceGeneratorBuilding,
                                  public IResourceReceiver,
                                  public IResourcePickUpEvent,
                                  public IResourceRequire,
                                  public IStaffTakeResource {
public:
    using Data = GeneratorData;

    static void Describe(Engine::Fields<ResourceGeneratorBuilding>& fields);

    void Init(Stage& stage) override;
    void UpdateStackMax(int maxStack) override;
    Engine::Ref<StackController> TryGetStackController() const override { return _stackController; }
    Data GetData() const;

    /// One cycle; false when it is full or short of inputs.
    bool TryGenerate(bool ignoreEnoughResource);
    /// One item; empty when the stage has none of its id.
    Engine::Ref<ResourceObject> Generate();

    bool CanReceive(int resourceId) const override { return AmountOf(_requiredResources, resourceId) > 0; }
    void Receive(int resourceId) override { AddAmount(_currentResources, resourceId, 1); }

    bool IsRequired(int resourceId) const override { return _requiredResources.ContainsKey(resourceId); }
    Engine::Vector3 GetDestination() const override;
    bool CanTake() const override;
    int takableResourceId() const override { return _resourceObjectId; }
    bool TryTakeBack(ResourceObject& item) override;

    void DrawGizmos() const;

private:
    void OnUpdate() override;
    Engine::Vector3 takePosition() const override;

    void Prewarm();
    void Restore(const Data& data);
    void FinishAll();
    void Throw(ResourceObject& item);
    bool IsFull() const;
    bool IsEnoughResource() const;

    /// Where new items appear, in its own space.
    Engine::Bounds _generateBounds;
    Engine::Ref<StackController> _stackController;
    /// The throw, when there is no stack.
    Engine::Vector3 _generateDirectionMin;
    Engine::Vector3 _generateDirectionMax;
    float _generatePowerMin = 1;
    float _generatePowerMax = 10;

    Amounts _currentResources;
    float _remainNextGenerateTime = 0;
    /// Made, and not yet picked up or consumed.
    std::vector<Engine::Ref<ResourceObject>> _generatedObjects;
    unsigned _generateCount = 0;
    std::optional<Data> _initData;
};

} // namespace VavuroVero
