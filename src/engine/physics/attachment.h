#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// The body that a collider on this transform belongs to.
template <class T>
Ref<T> NearestEnabled(Transform& start) {
    for (Transform* above = &start; above; above = above->parent().get()) {
        if (const Ref<T> found = above->Find<T>(); found && found->enabled()) return found;
    }
    return {};
}

/// Visits the enabled behaviours of the collider's object, and then those of its body's.
template <class Visit>
void TellBehaviours(const Component& collider, const Component* body, Visit visit) {
    const auto tell = [&](Behaviour& behaviour) {
        if (behaviour.isRunning()) visit(behaviour);
    };
    collider.gameObject().ForEachBehaviour(tell);
    if (body && &body->gameObject() != &collider.gameObject()) body->gameObject().ForEachBehaviour(tell);
}

/// Whether a behaviour of the collider's object or its body's may listen for that kind of stay.
inline bool MayHearStay(const Component& collider, const Component* body, Behaviour::Stay stay) {
    bool mayHear = false;
    const auto ask = [&](Behaviour& behaviour) { mayHear = mayHear || behaviour.MayHear(stay); };
    collider.gameObject().ForEachBehaviour(ask);
    if (!mayHear && body && &body->gameObject() != &collider.gameObject()) body->gameObject().ForEachBehaviour(ask);
    return mayHear;
}

} // namespace Engine
