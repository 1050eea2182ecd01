#pragma once

#include <span>
#include <vector>

#include "game/resources/stack_controller.h"
#include "game/stage/records.h"

namespace VavuroVero {

/// The items of a pile beyond those that it shows as objects, kept as runs of one id, which become objects on top of
/// the pile, silently and offered to characters, as it is taken down. A pile of money that nobody collects would
/// otherwise hold an object, or an id, for every bill, without end.
class PileOverflow {
public:
    /// Beyond so many runs, an item joins the last run of its id, if there is one, out of its turn: what waits is
    /// then bounded by the ids that come, however long they keep coming in turns.
    static constexpr std::size_t MostRuns = 64;

    explicit PileOverflow(int mostObjects) : _mostObjects(mostObjects) {}

    int mostObjects() const { return _mostObjects; }
    /// The pile holds as many objects as it shows, those in flight included: what comes next waits.
    bool IsFull(const StackController& pile) const { return std::ssize(pile.GetReservedStacks()) >= _mostObjects; }
    void Add(int id, int count = 1);
    void Add(std::span<const int> ids);
    void Add(std::span<const ResourceRun> runs);
    bool IsEmpty() const { return _runs.empty(); }
    /// Those waiting, first to come first.
    const std::vector<ResourceRun>& runs() const { return _runs; }

    /// Piles as many of those waiting as there is room to show; those that a full pile refuses wait on.
    void Refill(StackController& pile, Capacity capacity);

private:
    int _mostObjects;
    std::vector<ResourceRun> _runs;
};

} // namespace VavuroVero
