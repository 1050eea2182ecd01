#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Utils {

/// One pass over a `Sequence`: the return type of a coroutine that yields its items, and the iterator that reads them.
template <class T>
class Walk {
public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    struct promise_type {
        Walk get_return_object() { return Walk(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const T& item) {
            current = item;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::optional<T> current;
    };

    Walk(Walk&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Walk& operator=(Walk&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Walk() {
        if (_handle) _handle.destroy();
    }

    /// Runs up to the first item; a new walk is no iterator until then.
    Walk Started() && { return std::move(++*this); }

    const T& operator*() const {
        const std::optional<T>& current = _handle.promise().current;
        if (!current) throw std::logic_error("The walk has not reached an item.");
        return *current;
    }
    Walk& operator++() {
        _handle.resume();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return _handle.done(); }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Walk(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// A lazy range: it computes only while it is walked, and every walk starts afresh.
/// It must outlive its walks, and the containers it was made from must outlive it.
template <class T>
class Sequence {
public:
    explicit Sequence(std::function<Walk<T>()> startWalk) : _startWalk(std::move(startWalk)) {}

    Walk<T> begin() const { return _startWalk().Started(); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<T> ToVector() const {
        std::vector<T> items;
        for (const T& item : *this) items.push_back(item);
        return items;
    }

private:
    std::function<Walk<T>()> _startWalk;
};

/// The items of `items` that pass `test` at the moment a walk reaches them.
template <class Range, class Test>
auto Where(const Range& items, Test test) {
    using Item = std::iter_value_t<decltype(items.begin())>;
    return Sequence<Item>([&items, test]() -> Walk<Item> {
        for (const Item& item : items) {
            if (test(item)) co_yield item;
        }
    });
}

} // namespace Utils
