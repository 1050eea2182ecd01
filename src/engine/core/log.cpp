#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/type_name.h"

namespace Engine::Log {
namespace {

std::recursive_mutex mutex;
std::vector<Listener*> listeners;
Level printLevel = Level::Warning;
bool isPrinted = true;
bool isNotifying = false;
/// Set while this thread prints an entry or tells the listeners of it.
thread_local bool isDelivering = false;
/// How many `Unheard` live on this thread.
thread_local int unheardScopes = 0;
/// Of the next entry to be written.
std::atomic<std::uint64_t> nextSerial = 0;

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

/// Set once the log's thread has delivered what was left and ended, as the process exits: later entries go out at once.
std::atomic<bool> isNamerGone = false;

/// The log's own thread: it names the stacks of the entries that bring one, and delivers those and every entry
/// written behind them, in order. Started by the first such entry; it delivers what is left when the process exits.
class Namer {
public:
    Namer() = default;
    Namer(const Namer&) = delete;
    Namer& operator=(const Namer&) = delete;
    ~Namer() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _changed.notify_all();
        if (_thread.joinable()) _thread.join();
        isNamerGone = true;
    }

    /// Takes the entry when it has a stack to name or others are waiting before it; false when it may be delivered
    /// at once.
    bool TryQueue(const Entry& entry, std::uint64_t serial, bool isHeard) {
        {
            const std::scoped_lock lock(_mutex);
            if (_isStopping || (_pending == 0 && (entry.frames.empty() || !entry.stackTrace.empty()))) return false;
            _queue.push_back({entry, serial, isHeard});
            ++_pending;
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
        _changed.notify_all();
        return true;
    }

    void WaitForAll() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _pending == 0; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [&] { return !_queue.empty() || _isStopping; });
            if (_queue.empty()) return;
            const Queued queued = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            Detail::Deliver(queued.entry, queued.serial, queued.isHeard);
            lock.lock();
            if (--_pending == 0) _changed.notify_all();
        }
    }

    struct Queued {
        Entry entry;
        std::uint64_t serial;
        bool isHeard;
    };

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Queued> _queue;
    /// Queued or being delivered.
    int _pending = 0;
    bool _isStopping = false;
    std::thread _thread;
};

Namer namer;

} // namespace

void Detail::Deliver(const Entry& entry, std::uint64_t serial, bool isHeard) {
    if (!entry.frames.empty() && entry.stackTrace.empty()) {
        Entry named = entry;
        try {
            named.stackTrace = StackTrace::Lines(entry.frames);
        } catch (const std::exception& failure) {
            named.stackTrace = fmt::format("(the stack could not be named: {})", failure.what());
        }
        return Deliver(named, serial, isHeard);
    }
    const std::scoped_lock lock(mutex);
    const bool wasDelivering = std::exchange(isDelivering, true);
    Print(entry);
    if (isHeard && !isNotifying) {
        isNotifying = true;
        // By index: a listener may add or remove listeners.
        for (size_t i = 0; i < listeners.size(); ++i) { // NOLINT(modernize-loop-convert)
            if (listeners[i]->_since > serial) continue;
            try {
                listeners[i]->_onEntry(entry);
            } catch (const std::exception& exception) {
                Exception(exception);
            }
        }
        isNotifying = false;
    }
    isDelivering = wasDelivering;
}

void Write(const Entry& entry) {
    // What a listener writes goes out at once, inside the entry that it hears.
    const std::uint64_t serial = nextSerial++;
    const bool isHeard = unheardScopes == 0;
    if (isDelivering || isNamerGone || !namer.TryQueue(entry, serial, isHeard)) Detail::Deliver(entry, serial, isHeard);
}

void WaitForAll() {
    if (!isDelivering && !isNamerGone) namer.WaitForAll();
}

void Info(std::string_view message) { Write({Level::Info, std::string(message)}); }

void Warning(std::string_view message) { Write({Level::Warning, std::string(message)}); }

void Error(std::string_view message) { Write({Level::Error, std::string(message)}); }

void Exception(const std::exception& exception) {
    Write({Level::Exception, exception.what(), TypeName(typeid(exception)), {}, StackTrace::Of(exception)});
}

void SetPrintLevel(Level level) {
    const std::scoped_lock lock(mutex);
    printLevel = level;
}

void SetPrinting(bool isPrinting) {
    const std::scoped_lock lock(mutex);
    isPrinted = isPrinting;
}

Unheard::Unheard() { ++unheardScopes; }

Unheard::~Unheard() { --unheardScopes; }

Listener::Listener(std::function<void(const Entry&)> onEntry) : _onEntry(std::move(onEntry)), _since(nextSerial) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

} // namespace Engine::Log
