#include "platform/services/telemetry_file.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace Platform {

using namespace Engine;
namespace fs = std::filesystem;

void TelemetryFile::Append(const std::function<void(Writer)>& write) {
    const std::string line = Writer::Print(write) + '\n';
    std::unique_lock lock(_mutex);
    try {
        Write(line);
        _isFailing = false;
    } catch (const std::exception& failure) {
        if (std::exchange(_isFailing, true)) return;
        // The log's own lock is held by whoever is reporting an exception, and they may be waiting for this one.
        lock.unlock();
        Log::Warning("Cannot write to {}: {}", _path, failure.what());
    }
}

void TelemetryFile::Write(const std::string& line) const {
    if (line.size() > _maxBytes) throw std::length_error("the line is longer than the file may be");
    fs::create_directories(fs::path(_path).parent_path());
    std::uintmax_t size = fs::exists(_path) ? fs::file_size(_path) : 0;
    if (size + line.size() > _maxBytes) {
        fs::rename(_path, _path + ".1");
        size = 0;
    }

    std::ofstream file(_path, std::ios::app | std::ios::binary);
    file << line;
    file.close();
    if (file) return;
    // Half a line would spoil the next one too.
    std::error_code ignored;
    fs::resize_file(_path, size, ignored);
    throw std::runtime_error("the line was not written");
}

} // namespace Platform
