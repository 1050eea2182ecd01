/*
 * Checks that preferences survive relaunches, damaged files and disks that refuse writes. Changes
 * are queued for the background writer when a frame ends, so the tests run a frame and then wait
 * for the files before they look at the disk. Launch() starts a new engine on the same data folder
 * and thereby shows what was really kept.
 */
#include "engine/storage/preferences.h"

#include <filesystem>

#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using PreferencesTest = Testing::EngineTest;

TEST_F(PreferencesTest, AreQueuedByTheEndOfTheFrameAndOutliveTheEngine) {
    Preferences::SetInt("count", 3);
    Preferences::SetString("record", "{\"a\":1}");
    RunFrames(1);
    Files::WaitForAll();
    EXPECT_TRUE(Files::Exists(dataFolder / "preferences.json"));
    // No frame follows this change, so closing the old engine has to save it.
    Preferences::Delete("count");
    Launch();
    EXPECT_FALSE(Preferences::Has("count"));
    EXPECT_EQ(Preferences::GetString("record"), "{\"a\":1}");
    // The value is a string, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("record", -1), -1);
}

TEST_F(PreferencesTest, ADamagedFileGivesAWarningAndIsSetAsideNotOverwritten) {
    for (const std::string aside : {"preferences.json.damaged", "preferences.json.damaged2"}) {
        // The text is cut off JSON, and the name in it makes the two rounds differ, so the last
        // check can tell which damaged file was set aside where. The second round finds the first
        // name taken and uses the next.
        dataFolder.Write("preferences.json", "{\"count\": 3, " + aside);
        Launch();
        EXPECT_EQ(Preferences::GetInt("count", 7), 7);
        EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 1u);
        // Forces a write after the damage, to show that it goes to a fresh file and leaves the one
        // set aside alone.
        Preferences::SetInt("count", 1);
        EXPECT_TRUE(Preferences::Save());
        Files::WaitForAll();
        EXPECT_EQ(Files::Read(dataFolder / aside), "{\"count\": 3, " + aside);
    }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheLastGoodFileAndIsLoggedOnce) {
    Preferences::SetInt("count", 1);
    RunFrames(1);
    Files::WaitForAll();
    // Writes to /dev/full fail for lack of space, so the temporary file can be opened but not
    // filled, and the good file must not be replaced by it.
    std::filesystem::create_symlink("/dev/full", dataFolder / "preferences.json.tmp");
    Preferences::SetInt("count", 2);
    RunFrames(5);
    Files::WaitForAll();
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json"), "{\"count\":1}");

    Launch();
    // The file still held 1 a moment ago, yet the value that could not be written has to survive
    // the relaunch.
    EXPECT_EQ(Preferences::GetInt("count"), 2);
}

TEST_F(PreferencesTest, AWriteThatKeepsFailingIsLoggedOnceUntilTheFileIsWrittenAgain) {
    // A folder where the temporary file would go stands in for a disk that refuses writes.
    const auto blocker = dataFolder / "preferences.json.tmp";
    std::filesystem::create_directory(blocker);
    for (int frame = 0; frame < 10; ++frame) {
        Preferences::SetInt("count", frame);
        RunFrames(1);
    }
    Files::WaitForAll();
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);

    std::filesystem::remove(blocker);
    // Save() reports the failure of the write before it but also queues a new one, which succeeds
    // now that the folder is gone. That is why the second call returns true without any new
    // change.
    EXPECT_FALSE(Preferences::Save()) << "the last write failed";
    Files::WaitForAll();
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json"), "{\"count\":9}");
    std::filesystem::create_directory(blocker);
    Preferences::SetInt("count", 10);
    RunFrames(3);
    Files::WaitForAll();
    // The successful write in between ended the first run of failures, so the new run is logged
    // once again, though three frames pass.
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);
}

} // namespace
} // namespace Engine
