/*
 * Declares a receiver whose filter is a list of ids and whose work happens on arrival, in
 * CompleteReceive.
 */
#pragma once

#include "game/buildings/building.h"
#include "game/resources/resource_receiver.h"

namespace VavuroVero {

/// The trash can.
class ResourceTrash final : public Building, public IResourceReceiver, public IResourceReceiveEvent {
public:
    static void Describe(Engine::Fields<ResourceTrash>& fields);

    const std::vector<int>& trashResourceIds() const { return _trashResourceIds; }

    bool CanReceive(int resourceId) const override;
    // Nothing is counted, so the can never fills up.
    void Receive(int) override {}
    void CompleteReceive(IResource& resource) override;

private:
    std::vector<int> _trashResourceIds;
};

} // namespace VavuroVero
