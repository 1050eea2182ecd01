#include "services/hub/install_time.h"

#include <filesystem>
#include <limits>

#include <fmt/chrono.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

/// 0 when there is no such folder or it cannot be read.
std::int64_t GetDirectoryCreateTimestamp(const std::string& path) {
    Log::Info("GetDirectoryCreateTimestamp : {}", path);
    std::int64_t timestamp = 0;
    Guard([&] {
        const auto seconds = Files::FolderCreationTime(path);
        if (!seconds) return;
        timestamp = *seconds * 1'000'000;
        Log::Info("\t{} -> {}", ToUtcText(*seconds), timestamp);
    });
    return timestamp;
}

} // namespace

std::int64_t GetEarliestTimestamp(std::span<const std::string> folders) {
    std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
    for (const std::string& folder : folders) {
        if (const std::int64_t timestamp = GetDirectoryCreateTimestamp(folder))
            earliest = std::min(earliest, timestamp);
    }
    return earliest;
}

std::int64_t GetInstallTimestamp() {
    const std::filesystem::path content = Runtime::Current().options().contentFolders.back();
    const std::filesystem::path kitContent = content / "Velmora";
    const std::string folders[] = {content / "..", kitContent / "..", content, kitContent};
    return GetEarliestTimestamp(folders);
}

std::string ToUtcText(std::int64_t seconds) { return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds)); }

} // namespace Velmora::HyperCasual
