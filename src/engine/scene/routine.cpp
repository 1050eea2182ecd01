/*
 * Carries coroutines forward across game frames, each together with the chain of routines it
 * awaits. Awaiting a routine or a wait only records it in the `RunningRoutine`; the loop in its
 * `Resume` then goes on with the recorded frame, or leaves off until the wait is over. The runner
 * owns the running routines and drops the ended ones after each sweep.
 */
#include "engine/scene/routine.h"

#include "engine/core/log.h"
#include "engine/scene/routine_runner.h"

namespace Engine {

void Routine::await_suspend(Frame caller) {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    promise.running->Enter(_frame);
}

// The awaited frame kept its exception in its promise; rethrowing it here raises it inside the
// caller, which may catch it.
void Routine::await_resume() const {
    if (_frame && _frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().running->WaitFor(*this); }

bool RoutineHandle::isRunning() const { return _routine && _routine->isRunning(); }

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

RunningRoutine::RunningRoutine(Behaviour& owner, Routine routine)
    : _routine(std::move(routine)),
      _owner(owner),
      _ownerDeactivations(owner.gameObject().deactivationCount()),
      _innermost(_routine._frame) {
    if (!_innermost) throw std::invalid_argument("A routine can be run only once.");
    _innermost.promise().running = this;
}

// Comparing counts also ends a routine whose object went off and on again between two sweeps:
// started at count 2, it finds 3.
bool RunningRoutine::isRunning() const {
    return isAlive() && _owner && _owner->gameObject().deactivationCount() == _ownerDeactivations;
}

void RunningRoutine::Resume() {
    if (!isRunning()) return;
    const bool succeeded = Guard([&] {
        if (_wait && !_wait->IsOver()) return;
        // Cleared before resuming, because the wait lives in the frame and may be gone once that
        // runs on.
        _wait = nullptr;
        // Each pause without a wait is a step into an awaited routine or back out of one.
        while (!_wait && isRunning()) {
            _innermost.resume();
            if (!_innermost.done()) continue;
            if (!_innermost.promise().caller) {
                // Stopped first, since the next call throws if the routine failed.
                Stop();
                _routine.await_resume();
            }
            _innermost = _innermost.promise().caller;
        }
    });
    if (!succeeded) Stop();
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine) {
    if (!owner.gameObject().isActiveInHierarchy()) {
        Log::Error("A routine cannot start on {}, which is inactive.", owner.name());
        return {};
    }
    RunningRoutine& running = *_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return RoutineHandle(running);
}

void RoutineRunner::Resume() {
    // The count is fixed beforehand: a routine started during the sweep has already run to its
    // first wait in `Start`.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->Resume();
    // Frames are destroyed outside the sweep, since their locals' destructors may start or stop routines.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : _routines) {
        if (!routine->isRunning()) ended.push_back(std::move(routine));
    }
    std::erase(_routines, nullptr);
}

} // namespace Engine
