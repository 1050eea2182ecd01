#pragma once

#include <concepts>
#include <unordered_map>

#include "toolkit/pools/active_pooling_container.h"

namespace Quillmoor {

/// Makes an active pool for each template on its first use. The default serves templates of any component class.
template <class T = Engine::Component>
class ActivePoolingContainerPrefabBundle {
public:
    explicit ActivePoolingContainerPrefabBundle(Engine::Ref<Engine::Transform> root) : _root(root) {}

    /// The parent of a template's first call, or else the root, is its pool's container for good.
    template <std::derived_from<T> Item>
    Engine::Ref<Item> GetOrInstantiate(const Engine::Ref<Item>& prefab,
                                       Engine::Ref<Engine::Transform> parent = nullptr) {
        const auto [entry, isNew] = _containers.try_emplace(prefab);
        ActivePoolingContainer<T>& pool = entry->second;
        if (isNew) pool.Setup(prefab, parent ? parent : _root);
        return static_cast<Item&>(*pool.Get());
    }

    /// `MakeAhead` on the template's pool. A template that has no pool yet is left alone.
    template <std::derived_from<T> Item>
    void MakeAhead(const Engine::Ref<Item>& prefab, int spare) {
        if (const auto found = _containers.find(Engine::Ref<T>(prefab)); found != _containers.end())
            found->second.MakeAhead(spare);
    }

    /// `Release` on the template's pool; an item of a template that has no pool is destroyed.
    template <std::derived_from<T> Item>
    void Release(const Engine::Ref<Item>& prefab, Item& item) {
        if (const auto found = _containers.find(Engine::Ref<T>(prefab)); found != _containers.end()) {
            found->second.Release(item);
        } else {
            Engine::Destroy(Engine::Ref<Engine::SceneObject>(&item.gameObject()));
        }
    }

private:
    Engine::Ref<Engine::Transform> _root;
    std::unordered_map<Engine::Ref<T>, ActivePoolingContainer<T>> _containers;
};

} // namespace Quillmoor
