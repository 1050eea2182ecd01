#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string message;
    /// The class of the exception, at that level.
    std::string exceptionType;
    /// Where the exception was thrown, innermost frame first, a line each (`StackTrace::Of`).
    std::string stackTrace;
};

void Write(const Entry& entry);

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

/// Hears every entry while it lives, on the thread that wrote it, one entry at a time. What a listener itself writes is
/// printed but not passed to listeners.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> onEntry);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    /// Waits for a call under way on another thread.
    ~Listener();

private:
    friend void Write(const Entry& entry);

    std::function<void(const Entry&)> _onEntry;
};

} // namespace Engine::Log
