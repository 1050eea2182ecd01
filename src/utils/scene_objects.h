#pragma once

#include <vector>

#include "engine/content/content.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "utils/sequence.h"

/// A `Self` is a scene object, or anything that has one as its `gameObject()`.
namespace Utils {

void ChangeLayerWithChildren(Engine::SceneObject& object, int layer);

/// Touches the object's own switch only when it differs.
void SetActiveIfNot(Engine::SceneObject& object, bool active);
/// Switches `self` on when it is `other` and off otherwise, and tells which.
bool SetActiveIfMe(Engine::SceneObject& self, Engine::Ref<Engine::SceneObject> other);

/// Whether the object belongs to a template rather than to a scene.
bool IsPrefab(const Engine::SceneObject& object);

/// The first `T` on the object or above it. Without `includeInactive`, objects that are not active are passed over.
template <class T, class Self>
Engine::Ref<T> TryGetComponentInParent(const Self& self, bool includeInactive = false) {
    for (Engine::Ref<Engine::Transform> each = self.gameObject().transform(); each; each = each->parent()) {
        if (!includeInactive && !each->gameObject().isActiveInHierarchy()) continue;
        if (const Engine::Ref<T> found = each->Find<T>()) return found;
    }
    return nullptr;
}

/// The object's own `T`, active or not, or else the first on an active object above it.
template <class T, class Self>
Engine::Ref<T> GetComponentSelfOrInParent(const Self& self) {
    const Engine::Ref<T> own = self.gameObject().template Find<T>();
    return own ? own : TryGetComponentInParent<T>(self);
}

/// Inactive objects are searched too.
template <class T, class Self>
std::vector<Engine::Ref<T>> GetComponentsSelfAndChildren(const Self& self) {
    return self.gameObject().template FindAllInChildren<T>(Engine::Include::Inactive);
}

/// The `T` on the object of each item that has one.
template <class T, class Items>
Sequence<Engine::Ref<T>> GetComponents(const Items& items) {
    return Sequence<Engine::Ref<T>>([&items]() -> Walk<Engine::Ref<T>> {
        for (const auto& item : items) {
            const Engine::Ref<T> found = item->gameObject().template Find<T>();
            if (found) co_yield found;
        }
    });
}

template <class T, class Self>
Engine::Ref<T> GetOrAddComponent(const Self& self) {
    return self.gameObject().template FindOrAdd<T>();
}

using Engine::Instantiate;

template <class T>
Engine::Ref<T> InstantiateWithPrefabReference(const Engine::Ref<T>& prefab, Engine::Ref<Engine::Transform> parent) {
    return Instantiate(prefab, parent);
}

/// The loadable content whose path is the class's name; empty when there is none.
template <class T>
Engine::Ref<T> LoadPrefab() {
    return Engine::Content::Load<T>(Engine::TypeName(typeid(T)));
}

} // namespace Utils
