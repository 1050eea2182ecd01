#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace App {
namespace {

TEST(CommandLineTest, EachKindOfFailureHasItsExitCodeAndOneClearLine) {
    const Testing::TemporaryFolder folder;
    folder.Write("file", "not a script");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick").string();
    struct Case {
        const char* arguments;
        int exitCode;
        const char* mentions;
    };
    for (const auto [arguments, exitCode, mentions] : {
             Case{"--data-dir data --seed 1", 0, ""},
             Case{"--data-dir data --fast", 2, "--fast"},
             Case{"--data-dir data --size 540", 2, "--size"},
             Case{"--data-dir data --seed -1", 2, "--seed"},
             Case{"--data-dir data --scene Attic", 1, "Attic"},
             Case{"--data-dir data --assets nowhere", 1, "nowhere"},
             Case{"--data-dir file/data", 1, "file/data"},
         }) {
        SCOPED_TRACE(arguments);
        const int status = std::system(
            fmt::format("cd '{}' && '{}' --headless --frames 3 {} 2>log", folder.path(), program, arguments).c_str());
        const std::string log = Engine::Files::Read(folder / "log").value();
        EXPECT_EQ(WEXITSTATUS(status), exitCode);
        EXPECT_EQ(std::ranges::count(log, '\n'), exitCode == 0 ? 0 : 1) << log;
        EXPECT_THAT(log, testing::HasSubstr(mentions));
    }
}

} // namespace
} // namespace App
