/*
 * Runs one playthrough from the command line. The options fill the settings for Play, each
 * completed chapter and the final frame count go to standard output, and the exit code sums up the
 * result.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "playthrough/play.h"

int main(int argc, char** argv) {
    Playthrough::Settings settings;
    bool isVerbose = false;
    CLI::App parser("Plays Tarnwick to its last chapter by pointer events alone.");
    parser.add_option("--scene", settings.game.scene, "The first scene")->capture_default_str();
    parser.add_option("--seed", settings.game.seed, "The generator's seed (default: random)");
    parser.add_option("--data-dir", settings.game.dataFolder, "The data folder, whose save it carries on from");
    parser.add_option("--assets", settings.game.assetFolder, "Another content folder");
    parser.add_option("--record", settings.recordFile, "Write the input to this file, for the game's --input");
    parser.add_option("--screenshots", settings.screenshotFolder, "Write pictures into this folder");
    parser.add_option("--until", settings.stopAtChapter, "Stop on reaching this chapter");
    parser.add_flag("--spend", settings.spends, "Also use advertisements, gems, premium options and timed rewards");
    parser.add_flag("--verbose", isVerbose, "Also print information lines");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError too, but with exit code 0, so that case
        // still ends in success while real mistakes give the bad usage code.
        return parser.exit(error) == 0 ? 0 : App::ExitBadUsage;
    }
    if (isVerbose) Engine::Log::SetPrintLevel(Engine::Log::Level::Info);

    settings.onChapter = [](int index, double seconds) {
        fmt::print("chapter {} {:.1f}\n", index, seconds);
        // Flushed at once, so that progress shows during a long run even when the output goes to a
        // pipe.
        std::fflush(stdout);
    };
    try {
        const Playthrough::Outcome outcome = Playthrough::Play(settings);
        fmt::print("frames {}\n", outcome.frames);
        // A run that reaches its end still fails if it logged an error.
        return outcome.isComplete && outcome.errors == 0 ? 0 : App::ExitFailure;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return App::ExitFailure;
    }
}
