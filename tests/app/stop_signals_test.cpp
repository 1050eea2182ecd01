/*
 * Runs the game as a child process under a scripted stream of drags, sends it SIGTERM or SIGINT at
 * a varying moment, and checks how it ends. The input file must be written before the fork,
 * because the child is given its path. The exit status, the data folder and the captured stderr
 * then show whether the run ended in order.
 */
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace App {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Drags back and forth across the floor, so that the shop keeps changing and saving.
std::string Walking() {
    std::string text;
    // One gesture fills 180 of 200 frames: the first goes down at 1, moves at 41 and 101 and lifts
    // at 181, before the next begins at 201.
    for (int frame = 1; frame < 100'000; frame += 200) {
        text += fmt::format("{} down 270 500\n{} move 150 300\n{} move 400 700\n{} up 400 700\n", frame, frame + 40,
                            frame + 100, frame + 180);
    }
    return text;
}

/// Starts the real game, headless, with its log in the folder's "log".
pid_t Start(const Testing::TemporaryFolder& folder) {
    const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("tarnwick");
    const std::string data = folder / "data";
    const std::string input = folder / "walking.input";
    const std::string log = folder / "log";
    const pid_t child = fork();
    if (child != 0) return child;
    // Only the child gets here. Its stderr goes to the log, and a failed exec ends in 127, which
    // the test's expected 0 rejects.
    const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(output, STDERR_FILENO);
    ::execl(program.c_str(), program.c_str(), "--headless", "--seed", "1", "--data-dir", data.c_str(), "--input",
            input.c_str(), nullptr);
    ::_exit(127);
}

TEST(StopSignalsTest, TermAndInterruptEndAHeadlessRunAsAClosedWindowDoesWithItsWritesFinished) {
    std::mt19937 random(7);
    for (const int signal : {SIGTERM, SIGINT}) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(fmt::format("signal {}, round {}", signal, round));
            const Testing::TemporaryFolder folder;
            folder.Write("walking.input", Walking());
            const pid_t game = Start(folder);
            // Waits at most 5 s (500 x 10 ms) for the first stage file, so that the signal meets a
            // game that has begun to save.
            for (int wait = 0; wait < 500 && !fs::exists(folder / "data/Stage_IvoryShop"); ++wait)
                std::this_thread::sleep_for(10ms);
            // The delay of 0 to 400 ms moves the signal to a different point of the run in each
            // round.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 400)(random)));
            ::kill(game, signal);
            int status = 0;
            ::waitpid(game, &status, 0);
            EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
            for (const auto& entry : fs::directory_iterator(folder / "data")) {
                EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
            }
            EXPECT_EQ(Engine::Files::Read(folder / "log"), "");
        }
    }
}

} // namespace
} // namespace App
