#pragma once

#include <optional>

#include "game/buildings/building.h"
#include "game/resources/resource.h"
#include "game/stage/records.h"

namespace VavuroVero {

/// A pile that is there from the start and never refills, such as the first money.
class ResourceObjectSpotBuilding final : public Building, public IID, public IResourcePickUpEvent {
public:
    using Data = ObjectSpotData;

    static void Describe(Engine::Fields<ResourceObjectSpotBuilding>& fields);

    void Init(Stage& stage) override;
    const std::string& id() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    void SetResourceIds(const Amounts& resourceIds) { _placedResourceIds = resourceIds; }
    Data GetData() const;
    /// Nothing lies on it, and nothing is still to be placed.
    bool IsEmpty() const;

private:
    void OnUpdate() override;

    std::string _id;
    Engine::Ref<StackController> _stackController;
    Amounts _placedResourceIds;
    /// What the first update places.
    std::optional<Data> _data;
};

} // namespace VavuroVero
