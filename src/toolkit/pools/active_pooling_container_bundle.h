#pragma once

#include <stdexcept>
#include <vector>

#include "toolkit/pools/active_pooling_container.h"
#include "utils/ordered_set.h"
#include "utils/random.h"

namespace Quillmoor {

/// One active pool for each of several templates, under one container.
template <class T>
class ActivePoolingContainerBundle {
public:
    static void Describe(Engine::Fields<ActivePoolingContainerBundle>& fields) {
        fields.Add("_container", &ActivePoolingContainerBundle::_container);
        fields.Add("_prefabs", &ActivePoolingContainerBundle::_prefabs);
    }

    /// Makes the pools, once. Throws when a template is listed twice.
    void Init() {
        if (!_pools.empty()) return;
        if (Utils::OrderedSet<Engine::Ref<T>>(_prefabs).size() < _prefabs.size()) {
            throw std::invalid_argument("A pool bundle lists a template twice.");
        }
        for (const Engine::Ref<T>& prefab : _prefabs) _pools.emplace_back().Setup(prefab, _container);
    }

    /// An item of a random template.
    Engine::Ref<T> Get() {
        Init();
        return _pools.at(Utils::GetRandomIndex(_prefabs)).Get();
    }

    void CollectAll() {
        Init();
        for (ActivePoolingContainer<T>& pool : _pools) pool.CollectAll();
    }

private:
    Engine::Ref<Engine::Transform> _container;
    std::vector<Engine::Ref<T>> _prefabs;
    /// In the order of the templates.
    std::vector<ActivePoolingContainer<T>> _pools;
};

} // namespace Quillmoor
