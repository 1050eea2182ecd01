#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {

/// A started routine, with the chain of routines that it is awaiting.
class RunningRoutine final : public Object {
public:
    RunningRoutine(Behaviour& owner, Routine routine);

    bool isRunning() const;
    void Stop() { Retire(); }

    /// Runs on, if its wait is over, until it waits again or ends.
    void Resume();
    void Enter(Routine::Frame frame) { _innermost = frame; }
    void WaitFor(Wait& wait) { _wait = &wait; }

private:
    Routine _routine;
    Ref<Behaviour> _owner;
    unsigned _ownerDeactivations;
    Routine::Frame _innermost;
    /// Lives in the innermost frame.
    Wait* _wait = nullptr;
};

/// Resumes routines once a frame, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Resume();
    void Clear() { _routines.clear(); }
    size_t count() const { return _routines.size(); }

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

} // namespace Engine
