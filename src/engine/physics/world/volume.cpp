/*
 * Decides whether two volumes concern each other, judging by actor, layer, trigger state, joints
 * and ignored pairs.
 */
#include "engine/physics/world/volume.h"

#include <algorithm>

#include "engine/physics/world/actor.h"

namespace Engine {

bool Volume::isDynamic() const { return actor && actor->isDynamic(); }

bool Volume::Meets(const Volume& other) const {
    // Two volumes without an actor count as one actor here, so a trigger without one never meets
    // scenery.
    if (actor == other.actor || !(meets & other.layerBit)) return false;
    if (!isTrigger && !other.isTrigger) {
        if (!isDynamic() && !other.isDynamic()) return false;
        if (actor && other.actor && std::ranges::count(actor->joined, other.actor) > 0) return false;
    }
    return std::ranges::none_of(ignored, [&](const Ref<Collider>& entry) { return entry.get() == &other.collider; });
}

} // namespace Engine
