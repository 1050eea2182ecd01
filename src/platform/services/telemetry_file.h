#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/content/writer.h"

namespace Platform {

/// A file of JSON lines, appended on the engine's writer thread (`Engine::Files::AppendInBackground`). When it is full
/// it becomes "<path>.1", in place of the one before. Any thread may append.
class TelemetryFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 1 << 20;

    explicit TelemetryFile(std::string path, std::uintmax_t maxBytes = DefaultMaxBytes)
        : _path(std::move(path)), _maxBytes(maxBytes) {}

    /// A line that cannot be written is dropped, and the failure logged once for the file, at error level, until the
    /// file is written again.
    void Append(const std::function<void(Engine::Writer)>& write) const;

private:
    const std::string _path;
    const std::uintmax_t _maxBytes;
};

} // namespace Platform
