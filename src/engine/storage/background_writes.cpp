/*
 * Queues file jobs and has one thread do them from front to back. A call builds a `Job` and hands
 * it to `Queue`, which merges it with what waits, wakes the waiters and starts the thread when
 * there is none. `WriteFront` takes a job out, does it with the mutex released and leaves an
 * `Outcome`, which a later `Collect` passes to the log, `_failing` and the listeners. `_writing`
 * marks the job under way: while it is set no other thread begins one, which is what lets
 * `_written` go without the mutex.
 */
#include "engine/storage/background_writes.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/shared.h"
#include "engine/storage/files.h"

namespace Engine::Files {
namespace {

std::atomic<bool> isThreadRefused = false;

/// The one writer thread, and what the threads share. Everything under `_mutex` is shared; the rest is the main
/// thread's, but for `_written`, which only the one who writes touches.
class BackgroundWriter {
public:
    // Whichever thread constructs the writer counts as the main one, so it must be made there
    // before any other thread appends.
    BackgroundWriter() : _mainThread(std::this_thread::get_id()) {
        Runtime::Current().At(FrameStep::Input, [this] { Collect(); });
    }
    BackgroundWriter(const BackgroundWriter&) = delete;
    /// Does what is still queued, and logs how it went.
    ~BackgroundWriter() {
        {
            const std::scoped_lock lock(_mutex);
            // Set under the mutex, so the writer cannot miss it between testing its condition and
            // falling asleep.
            _isStopping = true;
        }
        _changed.notify_all();
        if (_thread.joinable()) {
            // Joined with the mutex released, since the writer needs it to empty the queue before
            // it returns.
            _thread.join();
        } else {
            std::unique_lock lock(_mutex);
            WriteWaiting(lock);
        }
        Guard([&] { Collect(); });
    }

    bool Replace(const std::string& path, PrintText print, EncodeText encode, OnDone onDone) {
        Job job{.kind = Job::Kind::Replace, .path = path, .print = std::move(print), .encode = std::move(encode)};
        if (onDone) job.listeners.push_back(std::move(onDone));
        Queue(std::move(job));
        // Tells of writes already collected; the job just queued does not count yet, even when
        // this thread has done it.
        return !_failing.contains(path);
    }

    void Append(const std::string& path, std::string bytes, std::uintmax_t rollOverAt) {
        Queue({.kind = Job::Kind::Append, .path = path, .rollOverAt = rollOverAt, .pieces = {std::move(bytes)}});
    }

    void Run(std::function<void()> work, OnDone onDone) {
        // Work borrows the `print` slot, and the empty text it returns is ignored. Its path stays
        // empty, so no file's replacement or wait finds it.
        Job job{.kind = Job::Kind::Work, .print = [work = std::move(work)] {
                    work();
                    return std::string();
                }};
        if (onDone) job.listeners.push_back(std::move(onDone));
        Queue(std::move(job));
    }

    bool HasFailed(const std::string& path) {
        Collect();
        return _failing.contains(path);
    }

    /// Null: every file.
    void WaitFor(const std::string* path) {
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [&] {
                if (!path) return _waiting.empty() && _writing.empty();
                return _writing != *path && std::ranges::find(_waiting, *path, &Job::path) == _waiting.end();
            });
        }
        Collect();
    }

    void Forget(const std::string& path) {
        {
            std::unique_lock lock(_mutex);
            for (auto job = _waiting.begin(); job != _waiting.end();) {
                if (job->path != path) {
                    ++job;
                    continue;
                }
                // Whoever waits to hear of it is told that nothing went wrong: the file is going.
                for (OnDone& listener : job->listeners)
                    _finished.push_back({path, nullptr, {std::move(listener)}, false});
                job = _waiting.erase(job);
            }
            _changed.wait(lock, [&] { return _writing != path; });
            // `_written` belongs to whoever writes, so the path is only noted here, and
            // `WriteFront` erases it before the next job.
            _forgotten.insert(path);
        }
        Collect();
    }

private:
    struct Job {
        enum class Kind { Replace, Append, Work };
        Kind kind = Kind::Replace;
        /// Empty for work.
        std::string path;
        /// For a replacement, and for work, which prints nothing.
        PrintText print;
        EncodeText encode;
        std::uintmax_t rollOverAt = 0;
        /// For an append: what to add, in order.
        std::vector<std::string> pieces;
        std::vector<OnDone> listeners;
    };
    /// What is known of the text last written to a file: enough to tell, but for a chance of one in 2^64, whether a
    /// new one is the same.
    struct Written {
        size_t hash = 0;
        size_t size = 0;
        // Set when there was an encoder, so the same text is written again when it changes from
        // plain to encoded.
        bool isEncoded = false;
        bool operator==(const Written&) const = default;
    };
    struct Outcome {
        std::string path;
        /// Null after a success.
        std::exception_ptr failure;
        std::vector<OnDone> listeners;
        bool isLogged = true;
    };

    bool isMainThread() const { return std::this_thread::get_id() == _mainThread; }

    void Queue(Job job) {
        // Done before the lock, since `Collect` takes the same mutex. Other threads skip it, as
        // `_failing` and the listeners belong to the main thread.
        if (isMainThread()) Collect();
        {
            const std::scoped_lock lock(_mutex);
            if (job.kind == Job::Kind::Replace) {
                TakePlace(std::move(job));
            } else if (const auto waiting =
                           std::ranges::find_if(_waiting, [&](const Job& each) { return IsAppendTo(each, job.path); });
                       job.kind == Job::Kind::Append && waiting != _waiting.end()) {
                // The bytes join the append already waiting and go by that job's `rollOverAt`. So
                // a file has at most one replacement and one append waiting, in that order.
                std::ranges::move(job.pieces, std::back_inserter(waiting->pieces));
            } else {
                _waiting.push_back(std::move(job));
            }
        }
        // All are woken, because the writer and the callers of `WaitFor` and `Forget` share one
        // condition.
        _changed.notify_all();
        StartThread();
    }

    /// Whatever still waits for the file is overwritten by the replacement, which takes the first one's place, and
    /// whose listeners it gets.
    void TakePlace(Job job) {
        const std::string path = job.path;
        const auto first = std::ranges::find(_waiting, path, &Job::path);
        if (first == _waiting.end()) return _waiting.push_back(std::move(job));
        std::vector<OnDone> listeners;
        for (Job& waiting : _waiting) {
            if (waiting.path == path) std::ranges::move(waiting.listeners, std::back_inserter(listeners));
        }
        std::ranges::move(job.listeners, std::back_inserter(listeners));
        job.listeners = std::move(listeners);
        const auto place = first - _waiting.begin();
        _waiting[place] = std::move(job);
        // Goes backwards, so that erasing does not shift what is still to be looked at. With x, a,
        // y, a waiting, a new a takes index 1 and index 3 is erased, leaving x, a, y.
        for (auto i = std::ssize(_waiting) - 1; i > place; --i) {
            if (_waiting[i].path == path) _waiting.erase(_waiting.begin() + i);
        }
    }

    static bool IsAppendTo(const Job& job, const std::string& path) {
        return job.kind == Job::Kind::Append && job.path == path;
    }

    /// Where it cannot, writes what waits at once, on the thread that asked.
    void StartThread() {
        {
            const std::scoped_lock lock(_mutex);
            // A started thread stays joinable until the destructor joins it, so a start is tried
            // again at each job only while none has succeeded.
            if (_thread.joinable() || _isStopping) return;
            try {
                if (isThreadRefused)
                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                _thread = std::thread([this] { WriteOnThread(); });
                return;
            } catch (const std::system_error& error) {
                if (!std::exchange(_hasWarned, true)) {
                    _warning = fmt::format(
                        "The writer's thread cannot start ({}), so files are written as they are "
                        "asked for, and frames wait for them.",
                        error.what());
                }
            }
        }
        std::unique_lock lock(_mutex);
        WriteWaiting(lock);
    }

    /// The writer's thread.
    void WriteOnThread() {
        std::unique_lock lock(_mutex);
        for (;;) {
            // The writer also waits while another thread is writing in its stead. When stopping,
            // it leaves only with the queue empty, so queued jobs are still done.
            _changed.wait(lock,
                          [&] { return (!_waiting.empty() && _writing.empty()) || (_isStopping && _waiting.empty()); });
            if (_waiting.empty()) return;
            WriteFront(lock);
        }
    }

    /// Unless another thread is writing already, which will take these too.
    void WriteWaiting(std::unique_lock<std::mutex>& lock) {
        while (!_waiting.empty() && _writing.empty()) WriteFront(lock);
    }

    // Expects the mutex held, the queue not empty and `_writing` clear, and returns with the mutex
    // held again.
    void WriteFront(std::unique_lock<std::mutex>& lock) {
        Job job = std::move(_waiting.front());
        _waiting.pop_front();
        // Work has an empty path, and an empty `_writing` means idle, so work needs a mark of its
        // own for `WaitFor` to see it.
        _writing = job.kind == Job::Kind::Work ? "\n" : job.path;
        for (const std::string& path : _forgotten) _written.erase(path);
        _forgotten.clear();
        lock.unlock();

        Outcome outcome{job.path, nullptr, std::move(job.listeners), job.kind != Job::Kind::Work};
        try {
            Do(job);
        } catch (...) {
            outcome.failure = std::current_exception();
        }

        lock.lock();
        // Stored under the same lock that clears `_writing`, so a caller woken in `WaitFor` finds
        // this outcome when it collects.
        _finished.push_back(std::move(outcome));
        _writing.clear();
        _changed.notify_all();
    }

    void Do(Job& job) {
        switch (job.kind) {
            case Job::Kind::Work: job.print(); return;
            case Job::Kind::Append:
                // The file will no longer match the remembered text, so the next replacement is
                // written even if its text is the same.
                _written.erase(job.path);
                Files::Append(job.path, job.pieces, job.rollOverAt);
                return;
            case Job::Kind::Replace: {
                const std::string text = job.print();
                const Written written{std::hash<std::string_view>()(text), text.size(), static_cast<bool>(job.encode)};
                const auto last = _written.find(job.path);
                // The hash is of the text before encoding, so an unchanged text costs neither
                // encoding nor a write. It still counts as a success.
                if (last != _written.end() && last->second == written) return;
                // Forgotten before the write, so that after a failure the same text is tried again
                // and not taken for written.
                _written.erase(job.path);
                Files::Replace(job.path, job.encode ? job.encode(text) : text);
                _written.emplace(job.path, written);
                return;
            }
        }
    }

    /// Tells the log, `_failing` and the listeners how the finished jobs went.
    void Collect() {
        std::vector<Outcome> finished;
        std::string warning;
        {
            const std::scoped_lock lock(_mutex);
            // Swapped out so that the listeners run without the mutex; they may queue jobs, which
            // takes it again.
            finished.swap(_finished);
            warning.swap(_warning);
        }
        if (!warning.empty()) Log::Warning(warning);
        for (const Outcome& outcome : finished) {
            // `_failing` is brought up to date before the listeners hear, so one that asks
            // `HasFailed` has this result counted.
            if (outcome.isLogged) Tell(outcome);
            for (const OnDone& listener : outcome.listeners) Guard([&] { listener(outcome.failure); });
        }
    }

    void Tell(const Outcome& outcome) {
        if (!outcome.failure) {
            _failing.erase(outcome.path);
            NoteWritten(outcome.path);
            return;
        }
        _failing.insert(outcome.path);
        try {
            std::rethrow_exception(outcome.failure);
        } catch (const std::exception& error) {
            LogFailedWrite(outcome.path, error);
        } catch (...) {
            LogFailedWrite(outcome.path, std::runtime_error("Cannot write " + outcome.path));
        }
    }

    const std::thread::id _mainThread;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    /// The file being written, or "\n" for work; empty while nothing is being done.
    std::string _writing;
    bool _isStopping = false;
    bool _hasWarned = false;
    /// For the main thread to log.
    std::string _warning;
    std::vector<Outcome> _finished;
    /// Files whose last text the writer is to forget.
    std::set<std::string, std::less<>> _forgotten;
    /// The writer's own: what was last written to each file.
    std::map<std::string, Written, std::less<>> _written;

    std::set<std::string, std::less<>> _failing;
    std::thread _thread;
};

} // namespace

bool ReplaceInBackground(const std::string& path, PrintText print, EncodeText encode, OnDone onDone) {
    return Shared<BackgroundWriter>().Replace(path, std::move(print), std::move(encode), std::move(onDone));
}

void AppendInBackground(const std::string& path, std::string bytes, std::uintmax_t rollOverAt) {
    Shared<BackgroundWriter>().Append(path, std::move(bytes), rollOverAt);
}

void RunInBackground(std::function<void()> work, OnDone onDone) {
    Shared<BackgroundWriter>().Run(std::move(work), std::move(onDone));
}

bool HasFailed(const std::string& path) { return Shared<BackgroundWriter>().HasFailed(path); }

void WaitFor(const std::string& path) { Shared<BackgroundWriter>().WaitFor(&path); }

void WaitForAll() { Shared<BackgroundWriter>().WaitFor(nullptr); }

void Forget(const std::string& path) { Shared<BackgroundWriter>().Forget(path); }

void StartWriter() { Shared<BackgroundWriter>(); }

// Has an effect only until the thread has started, as `StartThread` then returns before it looks
// at the flag.
void RefuseWriterThreadForTesting(bool isRefused) { isThreadRefused = isRefused; }

} // namespace Engine::Files
