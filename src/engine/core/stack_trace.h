#pragma once

#include <array>
#include <exception>
#include <span>
#include <string>

/// Where an exception came from, for the log and the crash reports. A stack is taken as bare return addresses, which
/// costs microseconds, and named later, which costs milliseconds: the log names them on a thread of its own.
namespace Engine::StackTrace {

/// The return addresses of a stack, innermost frame first.
struct Frames {
    static constexpr int Capacity = 32;

    std::span<void* const> addresses() const { return std::span(_addresses).first(_count); }
    bool empty() const { return _count == 0; }
    void Assign(std::span<void* const> addresses) noexcept;

private:
    std::array<void*, Capacity> _addresses{};
    int _count = 0;
};

/// The stack at the throw of `exception`. An exception that this thread did not throw, or that was made without a
/// throw, gives the stack of whoever handed it to the log instead, which is where it is being reported. Only the log
/// should call this.
Frames Of(const std::exception& exception);

/// The caller's stack.
Frames Here();

/// A line a frame, innermost first: file and line where the build has them, then the function. Any thread may call
/// it. The first call reads the process's symbols, which takes tens of milliseconds; each address is named once.
std::string Lines(const Frames& frames);

/// Loads what taking a stack needs (the unwinder's library, on the first `backtrace()`), so that the first throw does
/// not. The engine calls it when it starts.
void Prepare();

namespace Detail {
/// Keeps the stack of a throw of that object, in this thread, from the frame that returns to `thrower` on. It
/// allocates nothing once `Prepare` has run.
void Capture(const void* thrown, const void* thrower) noexcept;
} // namespace Detail

} // namespace Engine::StackTrace
