/*
 * Places a fixed pile once. Init chooses what to place and holds it in _data; the first update
 * piles it up and passes each later pick-up on as the building's own event. While _data is set,
 * GetData and IsEmpty answer from it, so a save or check made before that update sees the coming
 * pile.
 */
#include "game/buildings/resource_object_spot_building.h"

#include <utility>

#include "engine/content/fields.h"
#include "game/resources/resource_object.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void ResourceObjectSpotBuilding::Describe(Fields<ResourceObjectSpotBuilding>& fields) {
    fields.Add("_id", &ResourceObjectSpotBuilding::_id);
    fields.Add("_stackController", &ResourceObjectSpotBuilding::_stackController);
    fields.Add("_placedResourceIds", &ResourceObjectSpotBuilding::_placedResourceIds);
}

void ResourceObjectSpotBuilding::Init(Stage& stage) {
    Building::Init(stage);
    _stackController->Init(stage, nullptr);
    // A saved pile wins even when it is empty, so a pile that was taken away does not come back.
    _data = stage.TryGetData(*this).value_or(Data{ToIds(_placedResourceIds)});
}

ObjectSpotData ResourceObjectSpotBuilding::GetData() const {
    return _data ? *_data : Data{_stackController->GetResourceIds()};
}

bool ResourceObjectSpotBuilding::IsEmpty() const {
    return _data ? _data->resourceIds.empty() : _stackController->IsEmpty();
}

void ResourceObjectSpotBuilding::OnUpdate() {
    const std::optional<Data> data = std::exchange(_data, std::nullopt);
    if (!data) return;
    _stackController->Restore(data->resourceIds, [this](ResourceObject& item) {
        if (const auto pickable = item.TryGetPickableObject()) {
            // The handler runs after this callback has ended, so it holds its own Ref.
            pickable->onPickUpEvent.Add(this, [this, picked = Ref(item)](PickUpController& pickUpper, PickableObject&) {
                onPickUpResourceEvent(pickUpper, *picked);
            });
        }
        item.ToPickableAfterStacked(_stackController);
    });
}

} // namespace VavuroVero
