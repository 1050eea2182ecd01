/*
 * Takes a loose item that touches its trigger and hands it to a receiver. The unit is consumed and
 * its place reserved at once; it then flies to the destination for a quarter of a second, and the
 * receipt is completed only when it lands.
 */
#include "game/resources/resource_collector.h"

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/physics/collider.h"
#include "game/resources/resource_object.h"

namespace VavuroVero {

using namespace Engine;

void ResourceCollector::Describe(Fields<ResourceCollector>& fields) {
    fields.Add("_resourceReceiverObject", &ResourceCollector::_resourceReceiverObject);
    fields.Add("_collectDestination", &ResourceCollector::_collectDestination);
    fields.Add("_collectScale", &ResourceCollector::_collectScale);
}

void ResourceCollector::OnCreate() {
    Find<Collider>()->SetTrigger(true);
    if (!_resourceReceiverObject) _resourceReceiverObject = gameObject();
    _resourceReceiver = _resourceReceiverObject->Find<IResourceReceiver>();
}

void ResourceCollector::OnTriggerEnter(Collider& other) {
    const auto item = other.Find<ResourceObject>();
    if (!_resourceReceiver || !item || !_resourceReceiver->CanReceive(item->id())) return;
    // Consuming freezes the item, so that its collider cannot enter a trigger again in flight and
    // the physics does not work against the tween.
    item->Consume();
    _resourceReceiver->Receive(item->id());
    Tween::Move(item->transform(), GetWorldDestination(), 0.25f).OnComplete([receiver = _resourceReceiver, item] {
        // If the receiver is gone by the landing, only the completion is skipped: the item is
        // still hidden unless it is stacked.
        if (receiver) receiver->CompleteReceive(*item);
        // A receiver that has piled the item keeps it.
        const auto stackable = item->TryGetStackableObject();
        if (!stackable || !stackable->isStacked()) item->Hide();
    });
}

void ResourceCollector::DrawGizmos() const {
    Shared<DebugLines>().gizmoColor = Colors::Red;
    Shared<DebugLines>().DrawGizmoSphere(GetWorldDestination(), 0.1f);
}

} // namespace VavuroVero
