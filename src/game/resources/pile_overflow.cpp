/*
 * Merges waiting items into runs and feeds them one by one to a pile. Both span overloads go
 * through the first Add, so its merging and its limit on runs hold for them too.
 */
#include "game/resources/pile_overflow.h"

#include <algorithm>

namespace VavuroVero {

void PileOverflow::Add(int id, int count) {
    if (count <= 0) return;
    auto joined = _runs.rbegin();
    // Below the limit only the newest run can grow, which keeps the order: ids 1, 1, 2, 1 give
    // runs of 2, 1 and 1.
    if (_runs.size() >= MostRuns) joined = std::ranges::find(_runs.rbegin(), _runs.rend(), id, &ResourceRun::id);
    if (joined != _runs.rend() && joined->id == id) {
        joined->count = SaturatingSum(joined->count, count);
    } else {
        _runs.push_back({id, count});
    }
}

void PileOverflow::Add(std::span<const int> ids) {
    for (const int id : ids) Add(id);
}

void PileOverflow::Add(std::span<const ResourceRun> runs) {
    for (const ResourceRun& run : runs) Add(run.id, run.count);
}

void PileOverflow::Refill(StackController& pile, Capacity capacity) {
    for (auto room = _mostObjects - std::ssize(pile.GetReservedStacks()); room > 0 && !_runs.empty(); --room) {
        if (capacity == Capacity::Respect && pile.IsMaxStack()) return;
        // Copied, since the run may be erased before the id is used.
        const int id = _runs.front().id;
        if (--_runs.front().count == 0) _runs.erase(_runs.begin());
        pile.RestoreAndOffer(std::span(&id, 1), capacity);
    }
}

} // namespace VavuroVero
