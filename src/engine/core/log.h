#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/stack_trace.h"

/// The log. Any thread may write to it. An entry that comes with a stack to name is printed and heard on the log's own
/// thread, once its stack is named, and so is every entry written after it until then, in order: naming a stack takes
/// milliseconds, which no frame should wait for.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string message;
    /// The class of the exception, at that level.
    std::string exceptionType;
    /// Where the exception was thrown, innermost frame first, a line each. Listeners find it named.
    std::string stackTrace;
    /// The same stack unnamed (`StackTrace::Of`), for the log to name into `stackTrace` off the writer's thread.
    StackTrace::Frames frames;
};

void Write(const Entry& entry);

namespace Detail {
/// Prints the entry and, when it `isHeard`, tells the listeners that were there when it was written, the `serial`th;
/// now and here.
void Deliver(const Entry& entry, std::uint64_t serial, bool isHeard);
} // namespace Detail

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Entries below this level are not printed; listeners hear them all the same. Warning at first.
void SetPrintLevel(Level level);
/// Whether entries are printed at all. On at first.
void SetPrinting(bool isPrinting);

/// Returns once every entry written so far has been printed and heard. A listener's own call returns at once.
void WaitForAll();

/// While one lives, what this thread writes is printed but not passed to listeners, as a listener's own entries are:
/// for work that a listener leaves to be done later, whose failure it would hear of, and so on for ever.
class Unheard {
public:
    Unheard();
    Unheard(const Unheard&) = delete;
    Unheard& operator=(const Unheard&) = delete;
    ~Unheard();
};

/// Hears every entry written while it lives, one entry at a time, on the thread that wrote it or on the log's own (see
/// above). What a listener itself writes is printed but not passed to listeners.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> onEntry);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    /// Waits for a call under way on another thread.
    ~Listener();

private:
    friend void Detail::Deliver(const Entry& entry, std::uint64_t serial, bool isHeard);

    std::function<void(const Entry&)> _onEntry;
    /// The serial of the first entry written while it lives.
    std::uint64_t _since;
};

} // namespace Engine::Log
