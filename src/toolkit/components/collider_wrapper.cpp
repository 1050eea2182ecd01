/*
 * Forwards each operation to the wrapped collider, the 3D one first, through a single generic
 * lambda that fits both kinds; with neither, an error is logged and reads give false or a default
 * `Bounds`.
 */
#include "toolkit/components/collider_wrapper.h"

namespace Quillmoor {
using namespace Engine;

bool ColliderWrapper::isTrigger() const {
    return Get([](auto& collider) { return collider.isTrigger(); });
}

void ColliderWrapper::SetTrigger(bool isTrigger) const {
    Execute([&](auto& collider) { collider.SetTrigger(isTrigger); });
}

bool ColliderWrapper::enabled() const {
    return Get([](auto& collider) { return collider.enabled(); });
}

void ColliderWrapper::SetEnabled(bool enabled) const {
    Execute([&](auto& collider) { collider.SetEnabled(enabled); });
}

Bounds ColliderWrapper::bounds() const {
    return Get([](auto& collider) { return collider.bounds(); });
}

} // namespace Quillmoor
