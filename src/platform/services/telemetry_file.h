#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/content/writer.h"

namespace Platform {

/// A file of JSON lines. When it is full it becomes "<path>.1", in place of the one before. Any thread may append.
class TelemetryFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 1 << 20;

    explicit TelemetryFile(std::string path, std::uintmax_t maxBytes = DefaultMaxBytes)
        : _path(std::move(path)), _maxBytes(maxBytes) {}

    /// A line that cannot be written is dropped. Only the first of a run of failures is logged, and as a warning: an
    /// exception would be reported, and come back here.
    void Append(const std::function<void(Engine::Writer)>& write);

private:
    void Write(const std::string& line) const;

    const std::string _path;
    const std::uintmax_t _maxBytes;
    std::mutex _mutex;
    bool _isFailing = false;
};

} // namespace Platform
