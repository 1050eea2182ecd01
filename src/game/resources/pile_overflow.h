#pragma once

#include <span>
#include <vector>

#include "game/resources/stack_controller.h"

namespace VavuroVero {

/// The items of a pile beyond those that it shows as objects: their ids, in order, which become objects on top of the
/// pile, silently and offered to characters, as it is taken down. A pile of money that nobody collects would otherwise
/// hold an object for every bill, without end.
class PileOverflow {
public:
    explicit PileOverflow(int mostObjects) : _mostObjects(mostObjects) {}

    int mostObjects() const { return _mostObjects; }
    /// The pile holds as many objects as it shows, those in flight included: what comes next waits.
    bool IsFull(const StackController& pile) const { return std::ssize(pile.GetReservedStacks()) >= _mostObjects; }
    void Add(int id) { _ids.push_back(id); }
    void Add(std::span<const int> ids) { _ids.insert(_ids.end(), ids.begin(), ids.end()); }
    /// Those waiting, first to come first.
    const std::vector<int>& ids() const { return _ids; }
    /// The pile's ids, then those that wait: the whole pile, bottom first, as a save holds it.
    std::vector<int> AllIds(const StackController& pile) const;

    /// Piles as many of those waiting as there is room to show.
    void Refill(StackController& pile, Capacity capacity);

private:
    int _mostObjects;
    std::vector<int> _ids;
};

} // namespace VavuroVero
