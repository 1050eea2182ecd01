/*
 * Runs the built program through the shell in a temporary folder and judges it from outside, by
 * its exit code, its standard error and the picture it writes. One test walks a table of
 * arguments, the other takes the display variables away.
 */
#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

#include "engine/graphics/bitmap.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace App {
namespace {

// The program is looked for beside the running test binary, so both must be built into the same
// folder.
std::string Program() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick"); }

TEST(CommandLineTest, EachKindOfFailureHasItsExitCodeAndOneClearLine) {
    const Testing::TemporaryFolder folder;
    // Serves two cases: as an input script that fails on its first line, and as a plain file where
    // a data folder's parent is needed.
    folder.Write("file", "not a script");
    struct Case {
        const char* arguments;
        int exitCode;
        const char* mentions;
    };
    for (const auto [arguments, exitCode, mentions] : {
             Case{"--data-dir data --seed 1", 0, ""},
             Case{"--data-dir data --screenshot nowhere/shot.png", 1, "nowhere/shot.png"},
             Case{"--data-dir data --fast", 2, "--fast"},
             Case{"--data-dir data --size 540", 2, "--size"},
             Case{"--data-dir data --seed -1", 2, "--seed"},
             Case{"--data-dir data --input file", 2, "file:1"},
             Case{"--data-dir data --input nowhere", 2, "nowhere"},
             Case{"--data-dir data --input .", 2, "cannot be read"},
             Case{"--data-dir data --scene PrototypeSample", 0, ""},
             Case{"--data-dir data --scene Attic", 1, "Attic"},
             Case{"--data-dir data --assets nowhere", 1, "nowhere"},
             Case{"--data-dir file/data", 1, "file/data"},
             Case{"--data-dir ''", 2, "--data-dir"},
         }) {
        SCOPED_TRACE(arguments);
        // The relative names in the table resolve inside the temporary folder. The shell creates
        // the log even for a silent run and empties it for each case, so reading it below finds
        // that case's output alone.
        const int status = std::system(
            fmt::format("cd '{}' && '{}' --headless --frames 3 {} 2>log", folder.path(), Program(), arguments).c_str());
        const std::string log = Engine::Files::Read(folder / "log").value();
        // The status from std::system packs more than the exit code; on Linux, code 2 arrives as
        // 512.
        EXPECT_EQ(WEXITSTATUS(status), exitCode);
        EXPECT_EQ(std::ranges::count(log, '\n'), exitCode == 0 ? 0 : 1) << log;
        EXPECT_THAT(log, testing::HasSubstr(mentions));
    }
}

TEST(CommandLineTest, WithoutADisplayItTakesScreenshotsButOpensNoWindow) {
    const Testing::TemporaryFolder folder;
    const auto run = [&](const char* arguments) {
        return WEXITSTATUS(
            std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' "
                                    "--data-dir data --frames 3 {} 2>log",
                                    folder.path(), Program(), arguments)
                            .c_str()));
    };
    // A failed run would leave no picture to decode, so the test stops here.
    ASSERT_EQ(run("--headless --size 90x160 --screenshot shot.png"), 0);
    EXPECT_EQ(Engine::Bitmap::Decode(Engine::Files::Read(folder / "shot.png").value()).size(),
              Engine::Vector2Int(90, 160));

    EXPECT_EQ(run(""), 1);
    // The pattern must match the whole log, which makes it a single line that ends in --headless.
    EXPECT_THAT(Engine::Files::Read(folder / "log").value(), testing::MatchesRegex("[^\n]*--headless\n"));
}

} // namespace
} // namespace App
