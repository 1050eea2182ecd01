#include "services/device/file_writer.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <list>

#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace Velmora {

using namespace Engine;

namespace {

/// Runs work on threads of its own, and tells the main thread how each ended.
class BackgroundJobs {
public:
    using OnDone = std::function<void(std::exception_ptr)>;

    BackgroundJobs() {
        Runtime::Current().At(FrameStep::Input, [this] { Collect(); });
        Runtime::Current().onQuit.Add([this] {
            while (!_jobs.empty()) Finish(_jobs.begin());
        });
    }

    void Start(std::function<void()> work, OnDone onDone) {
        _jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(onDone)});
    }

private:
    struct Job {
        std::future<void> result;
        OnDone onDone;
    };

    void Collect() {
        for (auto job = _jobs.begin(); job != _jobs.end();) {
            const auto current = job++;
            if (current->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Finish(current);
        }
    }

    void Finish(std::list<Job>::iterator position) {
        Job job = std::move(*position);
        _jobs.erase(position);
        std::exception_ptr failure;
        try {
            job.result.get();
        } catch (...) {
            failure = std::current_exception();
        }
        Guard([&] { job.onDone(failure); });
    }

    std::list<Job> _jobs;
};

void ReadWhole(const std::string& path, FileWriter::Bytes& bytes) {
    bytes.resize(std::filesystem::file_size(path));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error("Cannot read all of " + path);
    }
}

} // namespace

struct FileWriter::Queue {
    struct Item {
        std::string path;
        std::string bytes;
        OnSaved onComplete;
    };

    /// The front one is being written.
    std::deque<Item> items;
};

FileWriter::FileWriter() : _queue(std::make_shared<Queue>()) {}

void FileWriter::SaveAsync(std::string path, std::string text, OnSaved onComplete) {
    _queue->items.push_back({std::move(path), std::move(text), std::move(onComplete)});
    if (_queue->items.size() == 1) WriteFront(_queue);
}

void FileWriter::SaveAsync(std::string path, std::span<const std::byte> bytes, OnSaved onComplete) {
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    SaveAsync(std::move(path), std::move(text), std::move(onComplete));
}

void FileWriter::WriteFront(const std::shared_ptr<Queue>& queue) {
    const Queue::Item& item = queue->items.front();
    const auto onWritten = [queue, &item](std::exception_ptr failure) {
        if (item.onComplete) Guard([&] { item.onComplete(failure); });
        queue->items.pop_front();
        if (!queue->items.empty()) WriteFront(queue);
    };
    Shared<BackgroundJobs>().Start([queue, &item] { Files::Replace(item.path, item.bytes); }, onWritten);
}

void FileWriter::LoadBinaryAsync(std::string path, OnLoaded onComplete) {
    const auto bytes = std::make_shared<Bytes>();
    Shared<BackgroundJobs>().Start([path = std::move(path), bytes] { ReadWhole(path, *bytes); },
                                   [onComplete = std::move(onComplete), bytes](std::exception_ptr failure) {
                                       onComplete(std::move(*bytes), failure);
                                   });
}

} // namespace Velmora
