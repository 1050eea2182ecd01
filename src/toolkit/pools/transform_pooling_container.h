#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "toolkit/pools/item_format.h"
#include "toolkit/pools/pooling_container.h"

namespace Quillmoor {

/// A pool of copies of one template, which rest under one container.
template <class T>
class TransformPoolingContainer : public PoolingContainer<T> {
public:
    static void Describe(Engine::Fields<TransformPoolingContainer>& fields) {
        fields.Add("_container", &TransformPoolingContainer::_container);
        fields.Add("_prefab", &TransformPoolingContainer::_prefab);
        fields.Add("_withFormat", &TransformPoolingContainer::_withFormat);
    }

    Engine::Ref<Engine::Transform> container() const { return _container; }
    Engine::Ref<T> prefab() const { return _prefab; }

    /// For a pool that content does not fill in.
    virtual void Setup(Engine::Ref<T> prefab, Engine::Ref<Engine::Transform> container) {
        _prefab = prefab;
        _container = container;
    }

    Engine::Ref<T> Get() override {
        const Engine::Ref<T> item = PoolingContainer<T>::Get();
        if (_withFormat) _format.Apply(*_prefab, *item);
        return item;
    }

    Engine::Ref<T> Generate() override {
        const Engine::Ref<T> item = Engine::Instantiate(_prefab, _container);
        item->gameObject().SetName(_prefab->name() + "_" + std::to_string(_made++));
        item->transform().SetLocalPosition({});
        item->transform().SetLocalScale(_prefab->transform().localScale());
        _format.Enrol(*_prefab);
        this->_pooled.push_back(item);
        this->Collect(*item);
        return item;
    }

    /// Keeps the item's world pose.
    void Collect(T& item) override { item.transform().SetParent(_container); }

private:
    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<T> _prefab;
    /// Whether every hand-out resets the item to the template's state.
    bool _withFormat = true;
    ItemFormat _format;
    /// Items may be destroyed, so this counts apart from the list.
    std::size_t _made = 0;
};

} // namespace Quillmoor
