/*
 * Checks the file writes that are handed to a background writer: their order, the logging of
 * failures, the quit, the fallback without a thread and the syncing to disk. Writes are queued by
 * path, and WaitForAll() is the point after which a test may read the files. Failures are provoked
 * with real obstacles, a file where a folder is needed or a folder where the temporary file goes.
 */
#include "engine/storage/background_writes.h"

#include <filesystem>

#include <unistd.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using BackgroundWritesTest = Testing::EngineTest;

// The text is moved into the maker and owned by it, because it may be called after this function
// has returned.
void Replace(const std::string& path, std::string text) {
    Files::ReplaceInBackground(path, [text = std::move(text)] { return text; });
}

TEST_F(BackgroundWritesTest, AppendsComeAfterTheReplacementsOfTheirFileAskedBeforeThem) {
    const std::string log = dataFolder / "a.jsonl";
    Replace(log, "one\n");
    Files::AppendInBackground(log, "two\n");
    // A write to another file in between must not break up the order of those to the log.
    Replace(dataFolder / "b", "b");
    Files::AppendInBackground(log, "three\n");
    Files::WaitForAll();
    EXPECT_EQ(Files::Read(log), "one\ntwo\nthree\n");

    // A replacement overwrites what waits for the file, and what follows it is added to it.
    Files::AppendInBackground(log, "four\n");
    Replace(log, "new\n");
    Files::AppendInBackground(log, "five\n");
    Files::WaitForAll();
    EXPECT_EQ(Files::Read(log), "new\nfive\n");
}

TEST_F(BackgroundWritesTest, AFailingFileIsLoggedOnceAndOnceMoreWhenItIsWrittenAgain) {
    dataFolder.Write("logs", "a file where the folder would be");
    const std::string log = dataFolder / "logs/a.jsonl";
    const std::string save = dataFolder / "save";
    // A replacement first writes to the path with ".tmp" added, so a folder of that name makes it
    // fail.
    std::filesystem::create_directory(save + ".tmp");
    for (int frame = 0; frame < 5; ++frame) {
        Files::AppendInBackground(log, "lost\n");
        Replace(save, std::to_string(frame));
        // Waiting in every round keeps the replacements from merging into one, so that there are
        // five failed writes to count.
        Files::WaitForAll();
        RunFrames(1);
    }
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre(StartsWith("Cannot write " + log), StartsWith("Cannot write " + save)));

    std::filesystem::remove(dataFolder / "logs");
    std::filesystem::remove(save + ".tmp");
    Files::AppendInBackground(log, "kept\n");
    Replace(save, "kept");
    Files::WaitForAll();
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(log + " is written again, after 5 failed writes.",
                                                          save + " is written again, after 5 failed writes."));
    // The lines that failed are dropped and not kept for later, so the file holds just what was
    // appended after the obstacle was removed.
    EXPECT_EQ(Files::Read(log), "kept\n");
    EXPECT_EQ(Files::Read(save), "kept");
}

TEST_F(BackgroundWritesTest, TheFailuresOfTheLastWritesAtTheQuitAreLogged) {
    const std::string save = dataFolder / "save";
    std::filesystem::create_directory(save + ".tmp");
    Replace(save, "lost at the quit");
    dataFolder.Write("blocker", "a file where a folder would be");
    // Asked for during the quit itself, so the quit has to take in writes that its own handlers
    // add, wait for them and log how they ended.
    runtime().onQuit.Add([&] { Files::AppendInBackground(dataFolder / "blocker/log", "lost too\n"); });
    Quit();
    EXPECT_THAT(TakeLog(Log::Level::Error),
                testing::UnorderedElementsAre(StartsWith("Cannot write " + save), HasSubstr("blocker/log")));
}

TEST_F(BackgroundWritesTest, WithoutAThreadTheFilesAreWrittenAsTheyAreAskedForAndTheQuitDoesNotWait) {
    // Has to come before the launch, so that the new engine already finds no thread.
    Files::RefuseWriterThreadForTesting(true);
    Launch();
    const std::string save = dataFolder / "save";
    Replace(save, "at once");
    Files::AppendInBackground(dataFolder / "log", "at once\n");
    EXPECT_EQ(Files::Read(save), "at once") << "before anything waits for it";
    EXPECT_EQ(Files::Read(dataFolder / "log"), "at once\n");
    RunFrames(1);
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("thread cannot start")));
    Replace(save, "at the quit");
    Quit();
    // The refusal is a setting of Files and not of the engine, so it outlasts the quit and would
    // carry over into later tests.
    Files::RefuseWriterThreadForTesting(false);
    EXPECT_EQ(Files::Read(save), "at the quit");
}

/// What was synced, by path, and whether the file was in place by then.
struct Syncs {
    std::string file;
    std::vector<std::string> paths;
    std::vector<bool> isInPlace;

    int operator()(int descriptor) {
        // On Linux this link leads from the descriptor to the path it was opened with, as there is
        // no path among the arguments.
        paths.push_back(std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor)).string());
        // Taken at the moment of the sync: the file exists and the temporary one is gone only once
        // the rename is done.
        isInPlace.push_back(Files::Exists(file) && !Files::Exists(file + ".tmp"));
        return ::fsync(descriptor);
    }
};

TEST_F(BackgroundWritesTest, AReplacementSyncsTheFileAndThenItsFolderOnceTheFileIsInPlace) {
    // The links under /proc show resolved paths, so a data folder reached through a symbolic link
    // would otherwise never compare equal.
    const std::string folder = std::filesystem::canonical(dataFolder.path()).string();
    // Shared, because the function handed over may be copied, and the test has to read the same
    // record that the copies fill.
    const auto syncs = std::make_shared<Syncs>(Syncs{folder + "/save"});
    Files::SetSyncForTesting([syncs](int descriptor) { return (*syncs)(descriptor); });
    Replace(folder + "/save", "text");
    Files::WaitForAll();
    Files::SetSyncForTesting({});
    // The contents have to reach the disk before the rename, or a crash could leave the new name
    // on an incomplete file. The folder is synced after it because the rename itself is an entry
    // in the folder.
    EXPECT_THAT(syncs->paths, ElementsAre(folder + "/save.tmp", folder));
    EXPECT_THAT(syncs->isInPlace, ElementsAre(false, true));
}

} // namespace
} // namespace Engine
