/*
 * Gives receivers their default hand-over: a scene object hops to the receive position, and the
 * receipt is completed when it lands.
 */
#include "game/resources/resource_receiver.h"

#include "game/resources/resource_object.h"

namespace VavuroVero {

using namespace Engine;

void IResourceReceiver::HideIfBehaviour(IResource& resource) {
    // The cast gives null for a unit that is no component, which is then left alone.
    if (const auto* item = dynamic_cast<Component*>(&resource)) item->gameObject().SetActive(false);
}

Vector3 IResourceReceiver::GetReceivePosition(IResource&) const { return transform().position(); }

bool IResourceReceiver::TryPlayReceiveAnimation(IResource& resource, ResourceProvider&) {
    const auto* item = dynamic_cast<Component*>(&resource);
    if (!item) {
        CompleteReceive(resource);
        return false;
    }
    // Ends an earlier tween of the item, which would pull against the hop.
    Tween::Kill(item->transform());
    Hop(item->transform(), GetReceivePosition(resource), 0.25f, 1).OnComplete([self = Ref(this), unit = Ref(resource)] {
        if (self) self->CompleteReceive(*unit);
    });
    return true;
}

} // namespace VavuroVero
