#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace Engine {

class RunningRoutine;

/// The result of a coroutine that pauses across frames. It does nothing until a behaviour runs it or another routine
/// awaits it; an awaited one runs as part of its caller and passes exceptions up to it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        /// The routine that awaits this one.
        Frame caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Something a routine can `co_await`. It is asked once a frame whether it is over.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return IsOver(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class NextFrame : public Wait {
public:
    NextFrame() : _frame(Time::frameCount()) {}
    bool IsOver() override { return Time::frameCount() != _frame; }

private:
    int _frame;
};

/// Waits that long in game time, and at least until the next frame.
class Seconds final : public NextFrame {
public:
    explicit Seconds(float seconds) : _end(Time::time() + seconds) {}
    bool IsOver() override { return NextFrame::IsOver() && !(Time::time() < _end); }

private:
    double _end;
};

/// Does not pause at all when the condition holds already.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    Condition _condition;
};

/// A routine that was started. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.isRunning(); });
    }

private:
    Ref<RunningRoutine> _routine;
};

} // namespace Engine
