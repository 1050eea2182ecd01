#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/stack_trace.h"
#include "engine/core/type_name.h"

namespace Engine::Log {
namespace {

std::recursive_mutex mutex;
std::vector<Listener*> listeners;
Level printLevel = Level::Warning;
bool isPrinted = true;
bool isNotifying = false;

/// Each line of the text, indented under its entry.
std::string Indented(std::string_view text) {
    std::string indented = "    ";
    for (const char c : text) {
        indented += c;
        if (c == '\n') indented += "    ";
    }
    return indented + '\n';
}

void Print(const Entry& entry) {
    constexpr std::array Prefixes{"[info]", "[warning]", "[error]", "[exception]"};
    if (!isPrinted || entry.level < printLevel) return;
    std::string line = fmt::format("{} {}\n", Prefixes.at(static_cast<size_t>(entry.level)), entry.message);
    for (const std::string_view detail : {std::string_view(entry.exceptionType), std::string_view(entry.stackTrace)}) {
        if (!detail.empty()) line += Indented(detail);
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Write(const Entry& entry) {
    const std::scoped_lock lock(mutex);
    Print(entry);
    if (isNotifying) return;
    isNotifying = true;
    // By index: a listener may add or remove listeners.
    for (size_t i = 0; i < listeners.size(); ++i) { // NOLINT(modernize-loop-convert)
        try {
            listeners[i]->_onEntry(entry);
        } catch (const std::exception& exception) {
            Exception(exception);
        }
    }
    isNotifying = false;
}

void Info(std::string_view message) { Write({Level::Info, std::string(message)}); }

void Warning(std::string_view message) { Write({Level::Warning, std::string(message)}); }

void Error(std::string_view message) { Write({Level::Error, std::string(message)}); }

void Exception(const std::exception& exception) {
    Write({Level::Exception, exception.what(), TypeName(typeid(exception)), StackTrace::Of(exception)});
}

void SetPrintLevel(Level level) {
    const std::scoped_lock lock(mutex);
    printLevel = level;
}

void SetPrinting(bool isPrinting) {
    const std::scoped_lock lock(mutex);
    isPrinted = isPrinting;
}

Listener::Listener(std::function<void(const Entry&)> onEntry) : _onEntry(std::move(onEntry)) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

} // namespace Engine::Log
