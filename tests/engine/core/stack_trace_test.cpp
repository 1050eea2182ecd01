/*
 * These tests throw, or only log, exceptions from small functions that are never inlined, and look
 * for the names of those functions in the logged stack trace. The trace is named on another
 * thread, so each test calls Log::WaitForAll before it reads what its listener collected. One test
 * also checks the printed text and the order of entries, and one the file and line of the throw.
 */
#include "engine/core/stack_trace.h"

#include <sstream>
#include <thread>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::StartsWith;

// Has to stay directly above Scorch, whose throw is on the next line.
constexpr int ScorchLine = __LINE__ + 1;
[[gnu::noinline]] void Scorch() { throw std::runtime_error("burnt"); }

// Volatile, so that the work after a call cannot be left out. Without it a call could become a
// jump and its caller would be missing from the stack.
volatile int calls = 0;
/// Goes on after its call, so that the call stays a frame of its own.
[[gnu::noinline]] void Bake() {
    Scorch();
    calls = calls + 1;
}

[[gnu::noinline]] void Reach() {
    const std::vector<int> none;
    // The list is empty, so at throws out_of_range from inside the standard library, not from a
    // throw in this file.
    calls = none.at(static_cast<std::size_t>(calls) + 3);
}

/// Reports an exception that was never thrown.
[[gnu::noinline]] void Complain() {
    Log::Exception(std::runtime_error("never thrown"));
    calls = calls + 1;
}

/// Handles a second exception while the first one waits to be logged.
[[gnu::noinline]] void BakeAndReachOnTheWay() {
    try {
        Bake();
    } catch (const std::exception& burnt) {
        // This exception comes and goes while the first is still being handled; the trace logged
        // afterwards must be that of Scorch and not of Reach.
        try {
            Reach();
        } catch (const std::out_of_range&) {
        }
        Log::Exception(burnt);
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(StackTraceTest, AnExceptionIsLoggedWithTheStackOfItsThrow) {
    std::vector<Log::Entry> entries;
    // Other levels are left out, so that the count of one below is about exceptions alone.
    const Log::Listener listener([&](const Log::Entry& entry) {
        if (entry.level == Log::Level::Exception) entries.push_back(entry);
    });
    struct Case {
        const char* name;
        std::function<void()> run;
        /// Functions that the trace names, innermost first; the first need not open it.
        std::vector<const char*> frames;
    };
    const std::vector<Case> cases{
        {"thrown", [] { Guard(Bake); }, {"Scorch()", "Bake()"}},
        {"thrown by the library", [] { Guard(Reach); }, {"Reach()"}},
        {"never thrown", Complain, {"Complain()"}},
        {"logged after another throw", BakeAndReachOnTheWay, {"Scorch()", "Bake()", "BakeAndReachOnTheWay()"}},
        {"on another thread", [] { std::jthread([] { Guard(Bake); }).join(); }, {"Scorch()", "Bake()"}},
    };
    for (const auto& [name, run, frames] : cases) {
        SCOPED_TRACE(name);
        entries.clear();
        run();
        // The entry may still be on its way, and it is the logging thread that fills the list.
        Log::WaitForAll();
        ASSERT_EQ(entries.size(), 1u);
        const std::vector<std::string> lines = Lines(entries.front().stackTrace);
        // Each named function has a line, in order, and the first function is no further in than the fourth line.
        auto line = lines.begin();
        // Each search starts after the line found before, which is what proves the order. Lines in
        // between, such as those of the library or of Guard, are passed over.
        for (const char* frame : frames) {
            line = std::find_if(line, lines.end(), [&](const std::string& each) { return each.ends_with(frame); });
            ASSERT_NE(line, lines.end()) << frame << " in\n" << entries.front().stackTrace;
            // Compares pointers, which is enough to know the first round.
            if (frame == frames.front()) {
                EXPECT_LT(line - lines.begin(), 4) << entries.front().stackTrace;
            }
            ++line;
        }
    }
}

TEST(StackTraceTest, AStackIsNamedOffTheThreadThatLogsItAndTheEntriesAfterItKeepTheirPlace) {
    struct Heard {
        std::string message;
        std::string stackTrace;
        std::thread::id thread;
    };
    std::vector<Heard> heard;
    const Log::Listener listener([&](const Log::Entry& entry) {
        heard.push_back({entry.message, entry.stackTrace, std::this_thread::get_id()});
    });
    // Capturing starts before the exception and ends after the wait, so that it holds both entries
    // whole.
    testing::internal::CaptureStderr();
    Guard(Bake);
    // Needs no naming and could overtake the exception, whose stack takes longer; it must still be
    // heard and printed second.
    Log::Warning("after it");
    Log::WaitForAll();
    const std::string printed = testing::internal::GetCapturedStderr();

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, "burnt");
    // The listener ran on another thread than the one that logged.
    EXPECT_NE(heard[0].thread, std::this_thread::get_id());
    EXPECT_THAT(Lines(heard[0].stackTrace), Contains(EndsWith("Bake()")));
    EXPECT_EQ(heard[1].message, "after it");
    // The log prints the stack's lines under the entry, and the next entry after them.
    EXPECT_THAT(printed, MatchesRegex("\\[exception\\] burnt\n    runtime_error\n(    .*\n)*    .*Bake\\(\\)\n"
                                      "(    .*\n)*\\[warning\\] after it\n"));
}

TEST(StackTraceTest, WhereTheBuildHasLinesTheThrowIsPlacedAtItsFileAndLine) {
    std::string trace;
    const Log::Listener listener([&](const Log::Entry& entry) { trace = entry.stackTrace; });
    Guard(Scorch);
    Log::WaitForAll();
    // Here the very first line must be the throw itself, where the test above allows up to three
    // lines before it.
    const std::string first = Lines(trace).at(0);
    // Without line tables there is nothing to compare, so the test is skipped rather than failed.
    if (first.find(".cpp:") == std::string::npos) GTEST_SKIP() << "this build has no line tables: " << first;
    EXPECT_THAT(first, StartsWith(fmt::format("tests/engine/core/stack_trace_test.cpp:{} ", ScorchLine)));
}

} // namespace
} // namespace Engine
