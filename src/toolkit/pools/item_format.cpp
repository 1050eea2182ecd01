#include "toolkit/pools/item_format.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "toolkit/components/prs.h"

namespace Quillmoor {
using namespace Engine;

void ItemFormat::Enrol(const Component& prefab, Component& item) {
    if (!std::exchange(_hasLookedAtPrefab, true)) _prefabParts = {prefab.Find<Body>(), prefab.Find<Collider>()};
    if (_prefabParts.body || _prefabParts.collider) _itemParts[item] = {item.Find<Body>(), item.Find<Collider>()};
}

void ItemFormat::Apply(const Component& prefab, Component& item) const {
    PRSExtensions::GetLocalPRS(prefab.transform()).SetLocal(item.transform());

    const auto found = _itemParts.find(item);
    if (found == _itemParts.end()) return;
    const auto& [body, collider] = found->second;
    if (body && _prefabParts.body) body->SetKinematic(_prefabParts.body->isKinematic());
    if (collider && _prefabParts.collider) {
        collider->SetEnabled(_prefabParts.collider->enabled());
        collider->SetTrigger(_prefabParts.collider->isTrigger());
    }
}

} // namespace Quillmoor
