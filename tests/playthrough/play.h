#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"

namespace Playthrough {

struct Settings {
    /// Always headless.
    App::Options game;
    bool spends = false;
    /// Gets the input, in the form that `--input` reads.
    std::string recordFile;
    /// Gets a picture of each chapter and of each kind of board.
    std::string screenshotFolder;
    /// It stops early on reaching this chapter.
    int stopAtChapter = INT32_MAX;
    /// Told the index and the game time as each chapter completes.
    std::function<void(int, double)> onChapter;
    /// Called at the end of every frame, once the stage is assembled.
    std::function<void()> onFrame;
    /// It stops early once this holds.
    std::function<bool()> stopWhen;
};

struct Outcome {
    bool isComplete = false;
    int frames = 0;
    /// Errors and exceptions in the log.
    int errors = 0;
};

/// Starts the game, and lets the automatic player play until it is done or gets nowhere.
Outcome Play(Settings settings);

} // namespace Playthrough
