/*
 * Registers the six bindable events under their content names and looks up the object's collider
 * on demand.
 */
#include "behaviours/physics/collider_event_dispatcher.h"

#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void ColliderEventDispatcher::Describe(Fields<ColliderEventDispatcher>& fields) {
    fields.Add("_onCollisionEnter", &ColliderEventDispatcher::_onCollisionEnter);
    fields.Add("_onCollisionStay", &ColliderEventDispatcher::_onCollisionStay);
    fields.Add("_onCollisionExit", &ColliderEventDispatcher::_onCollisionExit);
    fields.Add("_onTriggerEnter", &ColliderEventDispatcher::_onTriggerEnter);
    fields.Add("_onTriggerStay", &ColliderEventDispatcher::_onTriggerStay);
    fields.Add("_onTriggerExit", &ColliderEventDispatcher::_onTriggerExit);
}

Ref<Collider> ColliderEventDispatcher::collider() {
    // Kept after the first successful search. While the reference is empty, each call searches
    // again, so a collider added later is still found.
    if (!_colliderInternal) _colliderInternal = Find<Collider>();
    return _colliderInternal;
}

} // namespace Quillmoor
