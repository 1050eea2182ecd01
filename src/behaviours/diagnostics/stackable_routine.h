#pragma once

#include <deque>
#include <memory>

#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Runs routines on a host one after another, a frame apart. Once the host has been inactive it runs no more.
class StackableRoutine {
public:
    explicit StackableRoutine(Engine::Behaviour& kicker);
    StackableRoutine(const StackableRoutine&) = delete;
    StackableRoutine& operator=(const StackableRoutine&) = delete;

    void Enqueue(Engine::Routine routine) { _queue->push_back(std::move(routine)); }

private:
    using Queue = std::deque<Engine::Routine>;

    /// It ends with the queue, so that a routine may destroy what runs it.
    static Engine::Routine CoRun(std::weak_ptr<Queue> queue);

    Engine::Ref<Engine::Behaviour> _kicker;
    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

} // namespace Quillmoor
