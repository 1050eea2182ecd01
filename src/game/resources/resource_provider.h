#pragma once

#include "game/characters/controller.h"
#include "game/resources/resource_receiver.h"

namespace VavuroVero {

/// A character's giving side. While its trigger is inside a receiver's, it sends on a countdown: carried items one at a
/// time, then counted resources in growing batches. It hands to one receiver at a time, the one it entered last; once
/// that one is left or switched off, it takes whichever receiver's area it still stands in.
class ResourceProvider final : public Controller {
public:
    static void Describe(Engine::Fields<ResourceProvider>& fields);

    void Init(Stage& stage, Engine::Ref<Character> character) override;
    /// One physics step's attempt; tells whether anything was sent.
    bool TrySend();
    /// Keeps it to one job: from now on it hands on only items of `resourceId`, only to the receiver on `receiver`, and
    /// passes over other receivers' areas. An empty `receiver` hands on nothing. Staff keep to their jobs so.
    void KeepTo(Engine::Ref<Engine::Transform> receiver, int resourceId);

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool IsCurrentReceiver(const Engine::Collider& other) const;
    /// Whether the current receiver's area is on. The engine tells no exit when it is switched off.
    bool HasReceiverOn() const;
    void CloseReceiver();
    bool IsKeptFrom(const IResourceReceiver& receiver) const;
    bool TrySendItem(IResourceReceiver& receiver);
    bool TrySendBatch(IResourceReceiver& receiver, IResourceWithAmountKeeper& keeper, int id, int held);
    Engine::Vector3 giverPosition() const;

    /// Seconds before the first unit, on top of the receiver's own delay.
    float _provideDelay = 0;
    std::vector<Engine::Ref<IResourceKeeper>> _resourceKeepers;
    std::vector<Engine::Ref<IResourceWithAmountKeeper>> _resourceWithAmountKeepers;

    Engine::Ref<IResourceReceiver> _resourceReceiver;
    /// The collider through which the current receiver was entered.
    Engine::Ref<Engine::Collider> _receiverArea;
    /// What the receiver still took when the character came in; -1 when it does not say.
    int _receivableAmount = -1;
    double _startTime = 0;
    float _remainNextProvideTime = 0;
    int _provideCount = 0;
    Engine::Vector3 _beforePosition;
    bool _isKept = false;
    Engine::Ref<Engine::Transform> _keptTo;
    int _keptId = -1;
};

} // namespace VavuroVero
