/*
 * Takes only the listed ids, announces each arrival and makes the item disappear.
 */
#include "game/buildings/resource_trash.h"

#include "engine/content/fields.h"
#include "game/resources/resource_object.h"

namespace VavuroVero {

using namespace Engine;

void ResourceTrash::Describe(Fields<ResourceTrash>& fields) {
    fields.Add("_trashResourceIds", &ResourceTrash::_trashResourceIds);
}

bool ResourceTrash::CanReceive(int resourceId) const {
    return std::ranges::find(_trashResourceIds, resourceId) != _trashResourceIds.end();
}

// Listeners are told first, before the item is hidden; a resource that is no ResourceObject is
// only announced.
void ResourceTrash::CompleteReceive(IResource& resource) {
    onReceiveResourceEvent(resource);
    if (auto* item = dynamic_cast<ResourceObject*>(&resource)) item->Hide();
}

} // namespace VavuroVero
