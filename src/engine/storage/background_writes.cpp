#include "engine/storage/background_writes.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/shared.h"
#include "engine/storage/files.h"

namespace Engine::Files {
namespace {

/// The one writer thread, and what the main thread and it share. Everything under `_mutex` is shared; the rest is the
/// main thread's.
class BackgroundWriter {
public:
    BackgroundWriter() {
        Runtime::Current().At(FrameStep::Input, [this] { Collect(); });
    }
    BackgroundWriter(const BackgroundWriter&) = delete;
    /// Writes what is still queued before the thread ends.
    ~BackgroundWriter() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _changed.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    bool Queue(const std::string& path, PrintText print, EncodeText encode) {
        Collect();
        {
            const std::scoped_lock lock(_mutex);
            const auto waiting = std::ranges::find(_waiting, path, &Job::path);
            if (waiting != _waiting.end()) {
                *waiting = {path, std::move(print), std::move(encode)};
            } else {
                _waiting.push_back({path, std::move(print), std::move(encode)});
            }
        }
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        _changed.notify_all();
        return !_failing.contains(path);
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
            std::erase_if(_waiting, [&](const Job& job) { return job.path == path; });
            _changed.wait(lock, [&] { return _writing != path; });
            _forgotten.insert(path);
        }
        Collect();
    }

private:
    struct Job {
        std::string path;
        PrintText print;
        EncodeText encode;
    };
    struct Written {
        std::string text;
        bool isEncoded = false;
        bool operator==(const Written&) const = default;
    };
    struct Outcome {
        std::string path;
        /// Null after a success.
        std::exception_ptr failure;
    };

    /// The writer's thread.
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [&] { return !_waiting.empty() || _isStopping; });
            if (_waiting.empty()) return;
            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            _writing = job.path;
            for (const std::string& path : _forgotten) _written.erase(path);
            _forgotten.clear();
            lock.unlock();

            Outcome outcome{job.path, nullptr};
            try {
                Written text{job.print(), static_cast<bool>(job.encode)};
                const auto last = _written.find(job.path);
                if (last == _written.end() || last->second != text) {
                    _written.erase(job.path);
                    Replace(job.path, job.encode ? job.encode(text.text) : text.text);
                    _written.emplace(job.path, std::move(text));
                }
            } catch (...) {
                outcome.failure = std::current_exception();
            }

            lock.lock();
            _finished.push_back(std::move(outcome));
            _writing.clear();
            _changed.notify_all();
        }
    }

    /// Tells the log and `_failing` how the finished writes went.
    void Collect() {
        std::vector<Outcome> finished;
        {
            const std::scoped_lock lock(_mutex);
            finished.swap(_finished);
        }
        for (const Outcome& outcome : finished) {
            if (!outcome.failure) {
                _failing.erase(outcome.path);
                NoteWritten(outcome.path);
                continue;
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
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    /// The file being written; empty while none is.
    std::string _writing;
    bool _isStopping = false;
    std::vector<Outcome> _finished;
    /// Files whose last text the writer's thread is to forget.
    std::set<std::string, std::less<>> _forgotten;
    /// The writer's thread's own: the text last written to each file.
    std::map<std::string, Written, std::less<>> _written;

    std::set<std::string, std::less<>> _failing;
    std::thread _thread;
};

} // namespace

bool ReplaceInBackground(const std::string& path, PrintText print, EncodeText encode) {
    return Shared<BackgroundWriter>().Queue(path, std::move(print), std::move(encode));
}

bool HasFailed(const std::string& path) { return Shared<BackgroundWriter>().HasFailed(path); }

void WaitFor(const std::string& path) { Shared<BackgroundWriter>().WaitFor(&path); }

void WaitForAll() { Shared<BackgroundWriter>().WaitFor(nullptr); }

void Forget(const std::string& path) { Shared<BackgroundWriter>().Forget(path); }

} // namespace Engine::Files
