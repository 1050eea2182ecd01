#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "utils/sequence.h"

namespace Quillmoor {

/// A binary heap of fixed capacity that hands out its smallest item first.
template <class T>
class PriorityQueue {
public:
    /// Negative when the first item comes out before the second, zero when they tie.
    using Comparer = std::function<int(const T&, const T&)>;

    PriorityQueue(int maxSize, Comparer comparer) : _comparer(std::move(comparer)) {
        if (maxSize < 0) throw std::out_of_range("A priority queue's capacity cannot be negative.");
        _heap.resize(maxSize);
    }

    /// Orders the items by their own `<`: ascending for `type` 0, otherwise descending.
    explicit PriorityQueue(int maxSize, int type = 0)
        : PriorityQueue(maxSize, Comparer([type](const T& x, const T& y) {
                            const int ascending = x < y ? -1 : y < x ? 1 : 0;
                            return type == 0 ? ascending : -ascending;
                        })) {}

    int Compare(const T& x, const T& y) const { return _comparer(x, y); }
    int Count() const { return static_cast<int>(_count); }
    bool Contains(const T& x) const { return std::count(_heap.begin(), _heap.begin() + _count, x) > 0; }

    /// The first item; on an empty queue, whatever the first slot last held.
    T Peek() const { return _heap.empty() ? T{} : _heap.front(); }

    /// Throws when the queue is full.
    void Push(T x) {
        if (_count == _heap.size()) throw std::out_of_range("The priority queue is full.");
        std::size_t hole = _count++;
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / 2;
            if (Compare(_heap[parent], x) <= 0) break;
            _heap[hole] = std::move(_heap[parent]);
            hole = parent;
        }
        _heap[hole] = std::move(x);
    }

    /// Throws when the queue is empty.
    T Pop() {
        if (_count == 0) throw std::out_of_range("The priority queue is empty.");
        T first = _heap.front();
        T last = std::move(_heap[--_count]);
        std::size_t hole = 0;
        for (std::size_t child = 1; child < _count; child = 2 * hole + 1) {
            if (child + 1 < _count && Compare(_heap[child + 1], _heap[child]) < 0) ++child;
            if (Compare(_heap[child], last) >= 0) break;
            _heap[hole] = std::move(_heap[child]);
            hole = child;
        }
        _heap[hole] = std::move(last);
        return first;
    }

    void Clear() {
        while (_count > 0) Pop();
    }

    /// Walks the items in the order `Pop` would give them. The first step pops them all, and each goes back in as it
    /// is yielded, so items that tie may come out of the rebuilt heap in another order next time. A walk left half way
    /// puts the rest back when it ends.
    Utils::Walk<T> begin() { return PopAndPushBack(*this).Started(); }
    std::default_sentinel_t end() const { return {}; }

    /// In the order of one walk, which rebuilds the heap as a walk does.
    std::vector<T> ToArray() {
        std::vector<T> items;
        items.reserve(_count);
        for (const T& item : *this) items.push_back(item);
        return items;
    }

private:
    /// The popped items, of which those from `next` on are not back in the queue yet.
    struct Popped {
        explicit Popped(PriorityQueue& queue) : queue(queue) {}
        Popped(const Popped&) = delete;
        Popped& operator=(const Popped&) = delete;
        ~Popped() {
            for (; next < items.size(); ++next) queue.Push(items[next]);
        }

        PriorityQueue& queue;
        std::vector<T> items;
        std::size_t next = 0;
    };

    static Utils::Walk<T> PopAndPushBack(PriorityQueue& queue) {
        Popped popped(queue);
        popped.items.reserve(queue._count);
        while (queue._count > 0) popped.items.push_back(queue.Pop());
        while (popped.next < popped.items.size()) {
            const T& item = popped.items[popped.next++];
            queue.Push(item);
            co_yield item;
        }
    }

    Comparer _comparer;
    std::vector<T> _heap;
    std::size_t _count = 0;
};

} // namespace Quillmoor
