#include "behaviours/diagnostics/stackable_routine.h"

namespace Quillmoor {
using namespace Engine;

namespace {

RoutineHandle RunOldest(Behaviour& kicker, std::deque<Routine>& queue) {
    if (queue.empty()) return {};
    Routine oldest = std::move(queue.front());
    queue.pop_front();
    return kicker.Run(std::move(oldest));
}

} // namespace

StackableRoutine::StackableRoutine(Behaviour& kicker) : _kicker(kicker) {
    if (kicker.gameObject().isActiveInHierarchy()) kicker.Run(CoRun(_kicker, _queue));
}

Routine StackableRoutine::CoRun(Ref<Behaviour> kicker, std::weak_ptr<Queue> queue) {
    while (!queue.expired()) {
        const RoutineHandle running = RunOldest(*kicker, *queue.lock());
        co_await running;
        co_await NextFrame();
    }
}

} // namespace Quillmoor
