#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "utils/cells.h"
#include "utils/indices.h"

namespace Utils {

/// A rectangular array of two or three dimensions. Access to a cell outside it throws.
template <glm::length_t N, class T>
class Grid {
public:
    using Cell = glm::vec<N, int>;

    Grid() = default;
    explicit Grid(const Cell& lengths, const T& value = T{}) : _lengths(lengths) {
        std::size_t count = 1;
        for (glm::length_t axis = 0; axis < N; ++axis) {
            if (lengths[axis] < 0 || __builtin_mul_overflow(count, lengths[axis], &count)) {
                throw std::length_error("A grid cannot have these lengths.");
            }
        }
        _slots.assign(count, Slot{value});
    }

    const Cell& lengths() const { return _lengths; }
    T& operator[](const Cell& cell) { return _slots[IndexOf(cell)].value; }
    const T& operator[](const Cell& cell) const { return _slots[IndexOf(cell)].value; }

private:
    /// Keeps a grid of bools from being packed into bits.
    struct Slot {
        T value;
    };

    std::size_t IndexOf(const Cell& cell) const {
        std::size_t index = 0;
        for (glm::length_t axis = 0; axis < N; ++axis)
            index = index * _lengths[axis] + CheckIndex(cell[axis], _lengths[axis]);
        return index;
    }

    Cell _lengths;
    std::vector<Slot> _slots;
};

template <class T>
using Grid2 = Grid<2, T>;
template <class T>
using Grid3 = Grid<3, T>;

template <class F, class T>
using ConvertDelegate = std::function<T(const F& from)>;
/// Whether a neighbour's value leaves the tested cell bare.
template <class T>
using BareDelegate = std::function<bool(const T& target)>;
/// Whether `target`, a neighbour of `current`, joins the region that started at `main`.
template <class T>
using ConnectDelegate = std::function<bool(const T& main, const T& current, const T& target)>;

template <class T>
bool IsInBounds(const Grid2<T>& grid, const Engine::Vector2Int& p) {
    return IsInBounds(grid.lengths(), p);
}
template <class T>
bool IsInBounds(const Grid2<T>& grid, int x, int y) {
    return IsInBounds(grid, {x, y});
}
template <class T>
bool IsInBounds(const Grid3<T>& grid, const Engine::Vector3Int& p) {
    return Include(grid.lengths(), p);
}
template <class T>
bool IsInBounds(const Grid3<T>& grid, int x, int y, int z) {
    return IsInBounds(grid, {x, y, z});
}

template <class T>
const T& Get(const Grid3<T>& grid, const Engine::Vector3Int& p) {
    return grid[p];
}

/// Calls `callback(cell, value)` or `callback(x, y, value)` row by row: y is the outer loop.
template <class T, class Callback>
void Foreach(const Grid2<T>& grid, Callback callback) {
    for (Engine::Vector2Int cell; cell.y < grid.lengths().y; ++cell.y) {
        for (cell.x = 0; cell.x < grid.lengths().x; ++cell.x) CallWithCell(callback, cell, grid[cell]);
    }
}

/// Calls `callback(cell, value)` or `callback(x, y, z, value)`; x is the outer loop and z the inner.
/// A callback that returns a bool ends the walk with true, and an empty one is not called.
template <class T, class Callback>
void Foreach(const Grid3<T>& grid, Callback callback) {
    if constexpr (std::is_assignable_v<Callback&, std::nullptr_t>) {
        if (callback == nullptr) return;
    }
    for (const Engine::Vector3Int& cell : GetV3Ints(Engine::BoundsInt{.size = grid.lengths()})) {
        if constexpr (std::is_same_v<decltype(CallWithCell(callback, cell, grid[cell])), bool>) {
            if (CallWithCell(callback, cell, grid[cell])) return;
        } else {
            CallWithCell(callback, cell, grid[cell]);
        }
    }
}

/// The values column by column: x is the outer loop.
template <class T>
Sequence<T> GetEnumerable(const Grid2<T>& grid) {
    return Sequence<T>([&grid]() -> Walk<T> {
        for (Engine::Vector2Int cell; cell.x < grid.lengths().x; ++cell.x) {
            for (cell.y = 0; cell.y < grid.lengths().y; ++cell.y) co_yield grid[cell];
        }
    });
}

/// The cells with their values; x is the outer loop and z the inner.
template <class T>
auto GetEnumerable(const Grid3<T>& grid) {
    using Entry = std::pair<Engine::Vector3Int, T>;
    return Sequence<Entry>([&grid]() -> Walk<Entry> {
        const auto cells = GetV3Ints(Engine::BoundsInt{.size = grid.lengths()});
        for (const Engine::Vector3Int& cell : cells) {
            const Entry entry(cell, grid[cell]);
            co_yield entry;
        }
    });
}

/// `convert` is any callable of the shape of `ConvertDelegate`.
template <class F, class Converter>
auto Convert(const Grid2<F>& grid, Converter convert) {
    Grid2<std::decay_t<std::invoke_result_t<Converter&, const F&>>> result(grid.lengths());
    Foreach(grid.lengths(), [&](const Engine::Vector2Int& cell) { result[cell] = convert(grid[cell]); });
    return result;
}

/// Mirrors the grid in place along x.
template <class T>
Grid2<T>& TransposeColumns(Grid2<T>& grid) {
    const Engine::Vector2Int size = grid.lengths();
    Foreach(size / Engine::Vector2Int(2, 1), [&](int x, int y) { std::swap(grid[{x, y}], grid[{size.x - 1 - x, y}]); });
    return grid;
}

/// Mirrors the grid in place along y.
template <class T>
Grid2<T>& TransposeRows(Grid2<T>& grid) {
    const Engine::Vector2Int size = grid.lengths();
    Foreach(size / Engine::Vector2Int(1, 2), [&](int x, int y) { std::swap(grid[{x, y}], grid[{x, size.y - 1 - y}]); });
    return grid;
}

/// The lengths of a grid that would hold the dictionary's cells; at least (1, 1).
template <class Table>
Engine::Vector2Int GetLengths(const Table& dictionary) {
    Engine::Vector2Int max;
    for (const auto& [cell, value] : dictionary) max = glm::max(max, cell);
    return WrappingSum(max, {1, 1});
}

/// Whether one of the 26 neighbours of `p` is outside the grid or satisfies `callback`.
template <class T>
bool IsBare(const Grid3<T>& grid, const Engine::Vector3Int& p, const std::type_identity_t<BareDelegate<T>>& callback) {
    return std::ranges::any_of(NeighborOffsets, [&](const Engine::Vector3Int& offset) {
        const Engine::Vector3Int neighbor = WrappingSum(p, offset);
        return !IsInBounds(grid, neighbor) || callback(grid[neighbor]);
    });
}

/// A neighbour that holds the default value leaves the cell bare.
template <class T>
bool IsBare(const Grid3<T>& grid, const Engine::Vector3Int& p) {
    return IsBare(grid, p, [](const T& target) { return target == T{}; });
}

/// The cells joined to `from`, without it, each with the depth at which a depth-first search reached it.
/// A refused cell is never tested again. `onlyOneDistance` keeps to the six face neighbours.
template <class T>
OrderedMap<Engine::Vector3Int, int> GetConnected(const Grid3<T>& grid, const Engine::Vector3Int& from,
                                                 bool onlyOneDistance,
                                                 const std::type_identity_t<ConnectDelegate<T>>& callback) {
    struct Visit {
        Engine::Vector3Int cell;
        std::size_t nextOffset = 0;
    };
    const T& main = grid[from];
    OrderedMap<Engine::Vector3Int, int> connectedWithSteps;
    std::unordered_set<Engine::Vector3Int, Hash<Engine::Vector3Int>> tested{from};
    std::vector<Visit> trail{{from}};
    while (!trail.empty()) {
        Visit& visit = trail.back();
        if (visit.nextOffset == NeighborOffsets.size()) {
            trail.pop_back();
            continue;
        }
        const Engine::Vector3Int& offset = NeighborOffsets[visit.nextOffset++];
        if (onlyOneDistance && std::abs(offset.x) + std::abs(offset.y) + std::abs(offset.z) > 1) continue;
        const Engine::Vector3Int neighbor = visit.cell + offset;
        if (!IsInBounds(grid, neighbor) || !tested.insert(neighbor).second) continue;
        if (!callback(main, grid[visit.cell], grid[neighbor])) continue;
        connectedWithSteps.emplace(neighbor, static_cast<int>(trail.size()));
        trail.push_back({neighbor});
    }
    return connectedWithSteps;
}

} // namespace Utils
