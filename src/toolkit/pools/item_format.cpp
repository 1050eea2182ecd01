/*
 * Copies a template's local pose, and the switches of its body and collider, onto an item. `Enrol`
 * has to run before `Apply`, which otherwise resets the pose alone.
 */
#include "toolkit/pools/item_format.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "toolkit/components/prs.h"

namespace Quillmoor {
using namespace Engine;

void ItemFormat::Enrol(const Component& prefab) {
    // The flag, not the parts, marks the lookup as done, so a template with neither part is not
    // searched again.
    if (!std::exchange(_hasLookedAtPrefab, true)) _prefabParts = {prefab.Find<Body>(), prefab.Find<Collider>()};
}

void ItemFormat::Apply(const Component& prefab, Component& item) const {
    PRSExtensions::GetLocalPRS(prefab.transform()).SetLocal(item.transform());

    if (!_prefabParts.body && !_prefabParts.collider) return;
    const auto body = item.Find<Body>();
    const auto collider = item.Find<Collider>();
    if (body && _prefabParts.body) body->SetKinematic(_prefabParts.body->isKinematic());
    if (collider && _prefabParts.collider) {
        collider->SetEnabled(_prefabParts.collider->enabled());
        collider->SetTrigger(_prefabParts.collider->isTrigger());
    }
}

} // namespace Quillmoor
