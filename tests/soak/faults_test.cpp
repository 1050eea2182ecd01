/*
 * Runs the real game as a child process, disturbs it and checks that its files still load. One
 * test kills it at random moments; the others fill its disk or turn it read-only, then undo that
 * and expect it to save again. Random input written in advance keeps the game busy, and Complaints
 * judges the folder afterwards by starting the game once more for two frames. The disk faults need
 * a file system of their own, so they run in a forked child with private mounts, which reports
 * back through a pipe as text: empty for success, "skip" where mounting is not allowed.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "soak/soak.h"

namespace Soak {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The real game, as a process of its own, whose log goes to a file.
class GameProcess {
public:
    GameProcess(const std::string& data, const std::string& log, std::vector<std::string> more = {}) {
        // The game is looked for beside the test's own executable, so the working directory does
        // not matter.
        std::vector<std::string> arguments{(fs::read_symlink("/proc/self/exe").parent_path() / "tarnwick").string(),
                                           "--headless",
                                           "--seed",
                                           "1",
                                           "--data-dir",
                                           data};
        arguments.insert(arguments.end(), more.begin(), more.end());
        // The parent returns here. What follows runs only in the child, which never leaves the
        // constructor: it becomes the game or ends with 127.
        _pid = fork();
        if (_pid != 0) return;
        // Each start empties the log, so a log tells of one run only. Both outputs share the
        // descriptor and with it the position, so neither overwrites the other.
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        // argv points into the strings of arguments, which must stay unchanged until execv, and
        // execv needs the null pointer at the end.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // A copy would own the same process and kill or reap it twice.
    GameProcess(const GameProcess&) = delete;
    // Leaving a scope early, as PlayThrough does when nothing gets saved, leaves no game running.
    ~GameProcess() {
        if (_pid > 0 && !_status) Kill();
    }

    bool isRunning() {
        if (_status) return false;
        int status = 0;
        // A child can be reaped only once, so its status is kept for a later Wait.
        if (::waitpid(_pid, &status, WNOHANG) == _pid) _status = status;
        return !_status;
    }
    // SIGKILL cannot be caught, so the game gets no chance to finish a write. Once Wait returns
    // the process is gone, and another may use its folder.
    void Kill() {
        ::kill(_pid, SIGKILL);
        Wait();
    }
    /// The exit code, or 128 and the signal.
    int Wait() {
        if (!_status) {
            int status = 0;
            ::waitpid(_pid, &status, 0);
            _status = status;
        }
        // A game ended by Kill gives 128 + 9 = 137, one that could not be started 127.
        return WIFEXITED(*_status) ? WEXITSTATUS(*_status) : 128 + WTERMSIG(*_status);
    }

private:
    pid_t _pid = -1;
    // Empty until the process has been reaped.
    std::optional<int> _status;
};

/// Random drags and taps for the game's --input, the first ones at once.
std::string WriteWander(const Testing::TemporaryFolder& folder, int frames, unsigned seed) {
    std::mt19937 random(seed);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::string text;
    for (int frame = 1; frame < frames;) {
        // About one gesture in six is a tap, at any point of 540 by 960: down at frame n, up at n
        // + 1, the next gesture at n + 3.
        if (uniform(0, 5) == 0) {
            const int x = uniform(0, 539);
            const int y = uniform(0, 959);
            text += fmt::format("{} down {} {}\n{} up {} {}\n", frame, x, y, frame + 1, x, y);
            frame += 3;
            continue;
        }
        const int x = uniform(100, 440);
        const int y = uniform(250, 700);
        text += fmt::format("{} down {} {}\n", frame, x, y);
        for (int step = uniform(5, 60); step > 0; --step) {
            // Frame numbers only ever rise. A drag of 5 to 60 moves, four frames apart, takes 20
            // to 240 frames, and the last one may run past the limit.
            frame += 4;
            // Offsets count from where the drag began, not from the last move, so the finger stays
            // within 120 of that point on each axis.
            text += fmt::format("{} move {} {}\n", frame, x + uniform(-120, 120), y + uniform(-120, 120));
        }
        text += fmt::format("{} up {} {}\n", ++frame, x, y);
        frame += uniform(1, 30);
    }
    const std::string path = folder / fmt::format("wander{}.input", seed);
    folder.Write(fs::path(path).filename().string(), text);
    return path;
}

/// What a start of the game makes of the folder: nothing, when its save and preferences load as they are.
std::string Complaints(const std::string& data, const std::string& log) {
    // The game reads the folder itself, so it is the game's own loading that judges the files.
    GameProcess game(data, log, {"--frames", "2"});
    const int code = game.Wait();
    std::string complaints = code == 0 ? "" : fmt::format("exit code {}; ", code);
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().string().find(".damaged") != std::string::npos) complaints += entry.path().string() + "; ";
    }
    const std::string text = Slurp(log);
    for (const char* bad : {"[error]", "[exception]", "damaged"}) {
        // The whole log is added once for each word found, so it can appear more than once.
        if (text.find(bad) != std::string::npos) complaints += text;
    }
    return complaints;
}

TEST(FaultsTest, TheSaveAndThePreferencesLoadAfterAKillAtAnyMoment) {
    const Testing::TemporaryFolder folder;
    // The folder is kept from round to round: each game starts from what the last kill and the
    // check after it left.
    const std::string data = folder / "data";
    std::mt19937 random(2024);
    const int kills = ShortOrLong(20, 200);
    for (int kill = 0; kill < kills; ++kill) {
        {
            // Random drags keep the shop busy: payments, chapters and the preferences that each start writes.
            GameProcess game(data, folder / "log", {"--input", WriteWander(folder, 60'000, kill)});
            // Between 5 and 900 ms, so that kills fall into the start of the game as well as into
            // play.
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution(5'000, 900'000)(random)));
            game.Kill();
        }
        const std::string complaints = Complaints(data, folder / "check");
        ASSERT_EQ(complaints, "") << "after kill " << kill;
    }
    // Without these files the rounds above would have had nothing to load and would prove nothing.
    EXPECT_TRUE(fs::exists(data + "/Stage_IvoryShop"));
    EXPECT_TRUE(fs::exists(data + "/preferences.json"));
}

/// Runs `body` in a child process with mounts of its own, where it may mount a small file system. Gives what went
/// wrong, or "skip" where such a process is not allowed.
std::string WithMountsOfItsOwn(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Stays so unless the process gets mounts of its own and makes them private.
        std::string outcome = "skip";
        // Must be asked before unshare: in a new user namespace the user has no mapping yet, and
        // getuid would give the overflow id.
        const uid_t user = ::getuid();
        // A privileged process needs only the mount namespace. Any other gains the right to mount
        // through a user namespace of its own.
        bool isAlone = ::unshare(CLONE_NEWNS) == 0;
        if (!isAlone && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            std::ofstream("/proc/self/setgroups") << "deny";
            // User 1000, for example, writes "0 1000 1" and is root inside. The stream is a
            // temporary that is flushed as it closes, so the map arrives in a single write, the
            // only one that the kernel accepts.
            std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
            isAlone = true;
        }
        // Without private propagation, a mount made here could also show up outside the child.
        if (isAlone && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) outcome = body();
        // The child then leaves by _exit, so the test runner it was forked from does not carry on
        // or clean up a second time.
        [[maybe_unused]] const auto written = ::write(pipeEnds[1], outcome.data(), outcome.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string outcome;
    char buffer[4096];
    // Reading ends when no write end is open, which is why the parent has closed its own. It reads
    // before it waits, since a child with more to say than the pipe holds would otherwise block
    // for ever.
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, count);
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return outcome;
}

enum class Fault { FullDisk, ReadOnlyFolder };

/// The game plays in a small file system of its own, which fills up or turns read-only while it runs, and then
/// recovers.
std::string PlayThrough(Fault fault) {
    const Testing::TemporaryFolder folder;
    const std::string disk = folder / "disk";
    fs::create_directory(disk);
    // At 2 MiB the disk is quickly filled.
    if (::mount("tarnwick", disk.c_str(), "tmpfs", 0, "size=2m") != 0) return "skip";
    const std::string data = disk + "/data";
    const std::string save = data + "/Stage_IvoryShop";
    // The log and the input lie outside the small disk, so the game can still report while the
    // disk fails.
    const std::string log = folder / "log";
    std::string faults;
    {
        GameProcess game(data, log, {"--input", WriteWander(folder, 100'000, 1)});
        const auto waitFor = [&](const std::function<bool()>& condition) {
            // Waits up to 500 times 10 ms, about 5 s, and looks once more at the end.
            for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(10ms);
            return condition();
        };
        if (!waitFor([&] { return fs::exists(save) && fs::exists(data + "/preferences.json"); })) {
            return "the game saved nothing";
        }
        if (fault == Fault::FullDisk) {
            std::ofstream filler(disk + "/filler", std::ios::binary);
            const std::string block(4096, 'x');
            // Writes blocks until one fails, which means that the disk is full.
            while (filler.write(block.data(), block.size())) {
            }
        } else if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return "cannot make the folder read-only";
        }
        // Read only once the fault is in place, so that a save finished just before it counts as
        // the last good one.
        const std::string lastGood = Slurp(save);
        // The game has to try a save within this time, since a logged failure of it is demanded
        // below.
        std::this_thread::sleep_for(600ms);
        if (!game.isRunning()) faults += "the game stopped; ";
        if (Slurp(save) != lastGood) faults += "the last good save was replaced; ";

        // Room again: the game saves again.
        if (fault == Fault::FullDisk) {
            fs::remove(disk + "/filler");
        } else {
            ::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT, nullptr);
        }
        // A game that has stopped ends the wait at once instead of using up the 5 s.
        if (!waitFor([&] { return Slurp(save) != lastGood || !game.isRunning(); })) faults += "it saves no more; ";
        if (!game.isRunning()) faults += fmt::format("the game stopped with exit code {}; ", game.Wait());
    }
    // The game was killed at the end of the block above, so the log is complete.
    const std::string text = Slurp(log);
    // Once for each file (the save, the preferences, the telemetry), however many of its writes the fault fails, and
    // once more when it is written again.
    std::map<std::string, int> failures;
    // Takes the path between the fixed text and the next colon, so failures are counted by full
    // path and can be looked up with save.
    for (auto at = text.find("[error] Cannot write "); at != std::string::npos;
         at = text.find("[error] Cannot write ", at + 1)) {
        const size_t start = at + std::string_view("[error] Cannot write ").size();
        ++failures[text.substr(start, text.find(':', start) - start)];
    }
    if (!failures.contains(save)) faults += "no failure of the save was logged; ";
    for (const auto& [file, count] : failures) {
        if (count > 1) faults += fmt::format("{} failures of {} were logged; ", count, file);
    }
    if (text.find(fmt::format("[warning] {} is written again", save)) == std::string::npos) {
        faults += "the save's new write was not told; ";
    }
    if (text.find("[exception]") != std::string::npos) faults += "an exception was logged; ";
    // Has to come before the unmount, which takes the save with it.
    const std::string complaints = Complaints(data, folder / "check");
    if (!complaints.empty()) faults += "the save did not load: " + complaints;
    ::umount(disk.c_str());
    // Only the last 2000 characters of the log go along. The min keeps the subtraction from
    // wrapping when the log is shorter.
    return faults.empty() ? faults : faults + "\n" + text.substr(text.size() - std::min<size_t>(text.size(), 2000));
}

TEST(FaultsTest, OnAFullDiskTheGamePlaysOnAndKeepsTheLastGoodSave) {
    // Faults come back as text because an expectation that failed inside the child would be lost
    // with it.
    const std::string outcome = WithMountsOfItsOwn([] { return PlayThrough(Fault::FullDisk); });
    if (outcome == "skip") GTEST_SKIP() << "This process may not mount a file system of its own.";
    EXPECT_EQ(outcome, "");
}

TEST(FaultsTest, InAFolderThatTurnsReadOnlyTheGamePlaysOnAndKeepsTheLastGoodSave) {
    // Here even opening a file for writing fails, while a full disk can let it be opened and fail
    // at the data.
    const std::string outcome = WithMountsOfItsOwn([] { return PlayThrough(Fault::ReadOnlyFolder); });
    if (outcome == "skip") GTEST_SKIP() << "This process may not mount a file system of its own.";
    EXPECT_EQ(outcome, "");
}

} // namespace
} // namespace Soak
