#pragma once

#include "game/resources/resource.h"

namespace VavuroVero {

class ResourceProvider;

/// The taking side of a hand-over: the giver commits a unit, the receiver reserves a place for it, the unit travels,
/// and the receiver completes the receipt. A unit is never given back.
class IResourceReceiver : public virtual Quillmoor::ITransform {
public:
    /// Gives a unit that is a scene object back to its pool.
    static void HideIfBehaviour(IResource& resource);

    virtual bool CanReceive(int resourceId) const = 0;
    /// Reserves a place for one unit.
    virtual void Receive(int resourceId) = 0;
    virtual Engine::Vector3 GetReceivePosition(IResource& resource) const;
    /// Flies a scene object over and then completes the receipt. Any other unit completes at once and gives false.
    virtual bool TryPlayReceiveAnimation(IResource& resource, ResourceProvider& provider);
    /// A provider has come in; gives the seconds that it should wait.
    virtual float Open(ResourceProvider&) { return 0; }
    virtual void CompleteReceive(IResource& resource) { HideIfBehaviour(resource); }
    virtual void Close(ResourceProvider&) {}
    /// Whether the giver must stand still.
    virtual bool IsNeedStopWhenProvide() const { return false; }
};

/// A receiver that knows how many units it still takes.
class IReceivableResourceAmount {
public:
    virtual ~IReceivableResourceAmount() = default;
    virtual int GetReceivableAmount() const = 0;
    virtual int GetReceivableAmount(int resourceId) const = 0;
};

} // namespace VavuroVero
