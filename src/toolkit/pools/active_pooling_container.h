#pragma once

#include "toolkit/pools/transform_pooling_container.h"

namespace Quillmoor {

/// A pool whose item is in use exactly while its object's own switch is on: deactivating it gives it back.
template <class T>
class ActivePoolingContainer : public TransformPoolingContainer<T> {
public:
    bool IsUse(const T& item) const override { return ObjectOf(item).isActiveSelf(); }
    void Use(T& item) override { ObjectOf(item).SetActive(true); }
    void Collect(T& item) override {
        TransformPoolingContainer<T>::Collect(item);
        ObjectOf(item).SetActive(false);
    }

private:
    static Engine::SceneObject& ObjectOf(const Engine::Component& item) { return item.gameObject(); }
};

} // namespace Quillmoor
