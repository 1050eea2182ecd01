#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Component;
class SceneObject;

/// Whether a search also enters objects that are switched off. The object it starts from always counts.
enum class Include { Active, Inactive };

namespace Detail {

enum class Reach { Own, Children, Parents, Scenes };

/// Converts a component to one class or interface. The answer is the same for every component of a class, so it is
/// worked out once.
class Caster {
public:
    explicit Caster(void* (*cast)(Component&)) : _cast(cast) {}
    void* operator()(Component& component);

private:
    void* (*_cast)(Component&);
    std::vector<std::ptrdiff_t> _offsetByType;
};

template <class T, class From = Component>
Caster& CasterOf() {
    static Caster caster([](From& component) -> void* { return dynamic_cast<T*>(&component); });
    return caster;
}

void* FindFirst(const SceneObject* start, Reach reach, Include include, Caster& caster);
std::vector<void*> FindEvery(const SceneObject* start, Reach reach, Include include, Caster& caster);

template <class T>
Ref<T> First(const SceneObject* start, Reach reach, Include include) {
    return static_cast<T*>(FindFirst(start, reach, include, CasterOf<T>()));
}

template <class T>
std::vector<Ref<T>> Every(const SceneObject* start, Reach reach, Include include) {
    std::vector<Ref<T>> found;
    for (void* each : FindEvery(start, reach, include, CasterOf<T>())) found.emplace_back(static_cast<T*>(each));
    return found;
}

} // namespace Detail

/// Finds components by class or interface, from a scene object or from any of its components. Children are searched
/// depth first, in sibling order.
template <class Self>
class Lookup {
public:
    template <class T>
    Ref<T> Find() const {
        return Detail::First<T>(start(), Detail::Reach::Own, Include::Inactive);
    }
    template <class T>
    Ref<T> FindInChildren(Include include = Include::Active) const {
        return Detail::First<T>(start(), Detail::Reach::Children, include);
    }
    template <class T>
    Ref<T> FindInParents() const {
        return Detail::First<T>(start(), Detail::Reach::Parents, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return Detail::Every<T>(start(), Detail::Reach::Own, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Include include = Include::Active) const {
        return Detail::Every<T>(start(), Detail::Reach::Children, include);
    }
    template <class T>
    std::vector<Ref<T>> FindAllInParents() const {
        return Detail::Every<T>(start(), Detail::Reach::Parents, Include::Inactive);
    }

private:
    const SceneObject* start() const { return &static_cast<const Self*>(this)->gameObject(); }
};

/// Searches the loaded scenes in order, and then the objects kept across loads.
template <class T>
Ref<T> FindInScenes(Include include = Include::Active) {
    return Detail::First<T>(nullptr, Detail::Reach::Scenes, include);
}
template <class T>
std::vector<Ref<T>> FindAllInScenes(Include include = Include::Active) {
    return Detail::Every<T>(nullptr, Detail::Reach::Scenes, include);
}

} // namespace Engine
