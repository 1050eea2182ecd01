#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "utils/sequence.h"

namespace Quillmoor {

/// Keeps every component it ever made, and hands out a free one before it makes another.
/// An item that was destroyed, with a parent it had been lent to, is passed over.
template <class T>
class PoolingContainer {
public:
    virtual ~PoolingContainer() = default;

    /// Every item, in the order of making.
    const std::vector<Engine::Ref<T>>& pooled() const { return _pooled; }

    /// Makes free items until the pool holds `amount`.
    void Prepare(int amount) {
        while (std::ssize(_pooled) < amount) Generate();
    }

    /// The first free item, or a new one; it is in use from now on.
    virtual Engine::Ref<T> Get() {
        Engine::Ref<T> item = FirstFree();
        if (item) {
            Collect(*item);
        } else {
            item = Generate();
        }
        Use(*item);
        return item;
    }

    /// Collects every item, in use or not.
    virtual void CollectAll() {
        // By index: an item's callbacks may take another from the pool.
        for (std::size_t i = 0, count = _pooled.size(); i < count; ++i) {
            if (_pooled[i]) Collect(*_pooled[i]);
        }
    }

    /// The items that are in use when a walk reaches them.
    Utils::Sequence<Engine::Ref<T>> GetUsedAll() const {
        return Utils::Sequence<Engine::Ref<T>>([this]() -> Utils::Walk<Engine::Ref<T>> {
            for (std::size_t i = 0; i < _pooled.size(); ++i) {
                if (_pooled[i] && IsUse(*_pooled[i])) co_yield _pooled[i];
            }
        });
    }

    bool CanUse(const T& item) const { return !IsUse(item); }
    virtual bool IsUse(const T& item) const = 0;
    virtual void Use(T& item) = 0;
    /// Makes a free item and appends it to `_pooled`.
    virtual Engine::Ref<T> Generate() = 0;
    /// Returns the item to the pool's resting state.
    virtual void Collect(T& item) = 0;

protected:
    std::vector<Engine::Ref<T>> _pooled;

private:
    Engine::Ref<T> FirstFree() const {
        for (const Engine::Ref<T>& item : _pooled) {
            if (item && CanUse(*item)) return item;
        }
        return nullptr;
    }
};

} // namespace Quillmoor
