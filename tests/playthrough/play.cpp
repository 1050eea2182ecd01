/*
 * Starts a headless game and lets the automatic player act until it is done, told to stop, or
 * makes no progress for too long. The player's actions step the runtime, and a callback on the
 * drawing step follows the chapters frame by frame. The loop between actions reads the chapter and
 * start time that this callback updates.
 */
#include "playthrough/play.h"

#include <filesystem>
#include <set>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/storage/files.h"
#include "playthrough/automatic_player.h"

namespace Playthrough {

using namespace Engine;

namespace {

/// Seconds of game time without a completed chapter.
constexpr double Patience = 15 * 60;

/// Takes each picture once.
class Album {
public:
    explicit Album(std::string folder) : _folder(std::move(folder)) {
        if (!_folder.empty()) Files::RequireFolder(_folder);
    }
    void Shoot(std::string_view name) {
        // An empty folder name turns pictures off; a name already in the set is skipped.
        if (_folder.empty() || !_taken.emplace(name).second) return;
        Shared<Graphics>().Capture().WritePng(fmt::format("{}/{}.png", _folder, name));
    }

private:
    std::string _folder;
    std::set<std::string> _taken;
};

bool TryStart(App::Application& application) {
    application.Start();
    const auto isAssembled = [] {
        const auto stage = FindInScenes<VavuroVero::Stage>();
        return stage && stage->playerCharacter();
    };
    // The stage and its player character get at most 5 frames to appear.
    for (int frame = 0; frame < 5 && !isAssembled() && !application.runtime().exitCode(); ++frame) {
        application.runtime().Step(1.0f / 60);
    }
    return isAssembled() && !application.runtime().exitCode();
}

} // namespace

Outcome Play(Settings settings) {
    Outcome outcome;
    // Set up before the application, so that errors during its start count as well.
    const Log::Listener listener([&](const Log::Entry& entry) { outcome.errors += entry.level >= Log::Level::Error; });
    settings.game.isHeadless = true;
    App::Application application(settings.game);
    Runtime& runtime = application.runtime();
    if (!TryStart(application)) {
        runtime.Fail("There is no shop to play in the scene " + settings.game.scene + ".");
        Log::WaitForAll();
        return outcome;
    }

    Album album(settings.screenshotFolder);
    AutomaticPlayer player(settings.spends);
    player.onBoard = [&](std::string_view kind) { album.Shoot(kind); };
    const ShopView& shop = player.shop();
    int chapter = shop.chapterIndex();
    double chapterStart = 0;
    runtime.At(FrameStep::Drawing, [&] {
        // A loop, so that several chapters completed by one frame are each reported: going from 4
        // to 6 reports 4 and then 5.
        for (; chapter < shop.chapterIndex(); ++chapter) {
            chapterStart = Time::time();
            if (settings.onChapter) settings.onChapter(chapter, chapterStart);
        }
        // By now the camera rests on the new goal.
        if (!shop.isFinished() && Time::time() > chapterStart + 0.5) album.Shoot(fmt::format("chapter-{:02}", chapter));
        if (settings.onFrame) settings.onFrame();
    });

    // Reaching the requested chapter or condition counts as complete, just like finishing the
    // game.
    const auto isComplete = [&] {
        return player.isDone() || chapter >= settings.stopAtChapter || (settings.stopWhen && settings.stopWhen());
    };
    while (!isComplete() && !runtime.exitCode() && Time::time() < chapterStart + Patience) player.Act();
    // Evaluated again, since the loop also ends on an exit code or when patience runs out.
    outcome.isComplete = isComplete();
    album.Shoot(outcome.isComplete ? "finished" : "stuck");
    // The listener counts this entry, so a stuck run also has an error in its outcome.
    if (!outcome.isComplete) Log::Error("The automatic player is stuck in chapter {}.", chapter);

    // On to a frame that saves.
    while (Time::frameCount() % 60 != 0) runtime.Step(1.0f / 60);
    // Taken after the last step, so a replay of this many frames ends on the same frame, a
    // multiple of 60.
    outcome.frames = Time::frameCount();
    if (!settings.recordFile.empty()) Files::Replace(settings.recordFile, Testing::ScriptedDevice().script().ToText());
    Log::WaitForAll();
    return outcome;
}

} // namespace Playthrough
