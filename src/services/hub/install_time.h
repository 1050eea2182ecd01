#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Velmora::HyperCasual {

/// When the oldest of the folders was created: whole seconds since 1970, in microseconds. With none to read, the
/// largest value there is.
std::int64_t GetEarliestTimestamp(std::span<const std::string> folders);
/// The same, for the folders that were installed with the game.
std::int64_t GetInstallTimestamp();

/// Seconds since 1970 as a date and time in UTC.
std::string ToUtcText(std::int64_t seconds);

} // namespace Velmora::HyperCasual
