#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"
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

    /// Makes one item when fewer than `spare` items are left from the first free one on. Called once a frame, it has a
    /// burst of hand-outs made ahead, an item a frame, instead of all in the frame of the burst; in a frame in which
    /// the pool has handed out it makes nothing, since that frame has work enough. It counts the items left, free or
    /// not, so that the call costs nothing: in a pool whose items are all in use but for the last few, as a pile of
    /// money that nobody collects, those are the free ones.
    void MakeAhead(int spare) {
        if (_handOutFrame == Engine::Time::frameCount()) return;
        if (std::ssize(_pooled) - static_cast<std::ptrdiff_t>(FirstFree()) < spare) Generate();
    }

    /// The first free item, or a new one; it is in use from now on.
    virtual Engine::Ref<T> Get() {
        const std::size_t index = FirstFree();
        Engine::Ref<T> item;
        if (index < _pooled.size()) {
            item = _pooled[index];
            Collect(*item);
        } else {
            item = Generate();
        }
        Use(*item);
        HandedOut(index);
        _handOutFrame = Engine::Time::frameCount();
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
    /// Where the search for a free item may start: every item before it is in use. A pool that can tell when its
    /// items are given back narrows the search; by default it starts at the first.
    virtual std::size_t SearchStart() { return 0; }
    /// Told that every item before `index` was found in use.
    virtual void Searched(std::size_t /*index*/) {}
    /// Told of each hand-out, with the item's place in the list.
    virtual void HandedOut(std::size_t /*index*/) {}

    std::vector<Engine::Ref<T>> _pooled;

private:
    int _handOutFrame = -1;

    bool IsFree(std::size_t index) const { return _pooled[index] && CanUse(*_pooled[index]); }
    /// The list's length when none is free.
    std::size_t FirstFree() {
        std::size_t index = SearchStart();
        while (index < _pooled.size() && !IsFree(index)) ++index;
        Searched(index);
        return index;
    }
};

} // namespace Quillmoor
