#include "behaviours/diagnostics/stackable_routine.h"

#include <optional>
#include <utility>

#include "engine/core/guard.h"

namespace Quillmoor {
using namespace Engine;

namespace {

std::optional<Routine> TakeOldest(std::deque<Routine>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<Routine> oldest(std::move(queue.front()));
    queue.pop_front();
    return oldest;
}

} // namespace

StackableRoutine::StackableRoutine(Behaviour& kicker) : _kicker(kicker) {
    if (kicker.gameObject().isActiveInHierarchy()) kicker.Run(CoRun(_queue));
}

Routine StackableRoutine::CoRun(std::weak_ptr<Queue> queue) {
    while (!queue.expired()) {
        if (std::optional<Routine> oldest = TakeOldest(*queue.lock())) {
            // Awaited in place rather than polled, so that the next one starts in the frame after this one ends.
            try {
                co_await std::move(*oldest);
            } catch (...) {
                ReportCurrentException();
            }
        }
        co_await NextFrame();
    }
}

} // namespace Quillmoor
