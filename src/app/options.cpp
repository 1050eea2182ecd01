/*
 * Turns the command line into Options, or into an exit code when the program should not go on.
 * Plain settings are bound straight to their fields, while those that need checking go through
 * callbacks, which run inside parse and throw on bad text. The handlers around parse turn a call
 * for help, bad usage and a bad input script into exit codes.
 */
#include "app/options.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"

namespace App {

using namespace Engine;

namespace {

/// Digits only, so that "-1" is refused instead of wrapping round.
template <class T>
T ParseNumber(const char* option, std::string_view text, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used and the value be in range. For --frames, "12a" stops before the
    // "a", "-1" parses as an int but lies below the minimum of 0, and an empty or overflowing text
    // sets the error.
    if (error == std::errc() && end == text.end() && value >= min && value <= max) return value;
    throw CLI::ValidationError(option, fmt::format("\"{}\" is not a whole number from {} to {}", text, min, max));
}

Vector2Int ParseSize(std::string_view text) {
    // "540x960" splits at the first x into 540 and 960; "540x960x2" leaves "960x2" as the second
    // side, which ParseNumber refuses.
    const size_t cross = text.find('x');
    if (cross == text.npos) throw CLI::ValidationError("--size", "expected WxH, such as 540x960");
    const auto side = [](std::string_view digits) { return ParseNumber("--size", digits, 16, 8192); };
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Tarnwick: run a corner bakery.");
    // The callback gets the raw text, so that ParseNumber's strict rules apply instead of the
    // library's own conversion.
    const auto add = [&](const char* name, const char* type, const char* help, auto take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(type);
    };
    parser.add_option("--scene", options.scene, "The first scene")->type_name("NAME")->capture_default_str();
    add("--data-dir", "DIR", "The persistent data folder (default: the user's)", [&](const std::string& folder) {
        // An empty name would quietly stand for the user's own folder.
        if (folder.empty()) throw CLI::ValidationError("--data-dir", "the folder's name is empty");
        options.dataFolder = folder;
    });
    parser.add_option("--assets", options.assetFolder, "Another content folder")->type_name("DIR");
    add("--size", "WxH", "The screen (default 540x960)",
        [&](const std::string& text) { options.size = ParseSize(text); });
    add("--seed", "N", "The generator's seed (default: random)",
        [&](const std::string& text) { options.seed = ParseNumber<std::uint64_t>("--seed", text, 0, UINT64_MAX); });
    parser.add_flag("--headless", options.isHeadless, "No window or sound; frames last 1/60 s and run flat out");
    add("--frames", "N", "Quit after frame N",
        [&](const std::string& text) { options.frames = ParseNumber("--frames", text, 0, INT32_MAX); });
    add("--input", "FILE", "Scripted input", [&](const std::string& file) { options.input = InputScript::Load(file); });
    parser.add_option("--screenshot", options.screenshotFile, "Write the last frame as a PNG")->type_name("FILE");
    parser.add_flag("--verbose", options.isVerbose, "Also print information lines");

    // Success is itself a ParseError, so its handler has to come first, or asking for help would
    // end as bad usage.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return ExitBadUsage;
    } catch (const InputScriptError& error) {
        Log::Error(error.what());
        return ExitBadUsage;
    }
    return options;
}

} // namespace App
