#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/input/input_script.h"
#include "engine/math/vector.h"

namespace App {

inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadUsage = 2;

/// What the command line asks for. An empty folder means the default one.
struct Options {
    std::string scene = "VavuroVero";
    std::string dataFolder;
    std::string assetFolder;
    std::optional<Engine::Vector2Int> size;
    std::optional<std::uint64_t> seed;
    std::optional<int> frames;
    std::optional<Engine::InputScript> input;
    std::string screenshotFile;
    bool isHeadless = false;
    bool isVerbose = false;
};

/// The options, or the exit code after help or one error line has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace App
