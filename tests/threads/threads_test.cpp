// `scripts/test threads` runs these under ThreadSanitizer.
#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>

#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "platform/services/local_telemetry.h"
#include "services/device/file_writer.h"
#include "services/hub_fixture.h"
#include "toolkit/collections/serializable_dictionary.h"
#include "toolkit/save/save_data.h"

namespace Testing {
namespace {

using namespace Engine;

// Adds a crash reporter to the hub's fixture, so that exceptions can be counted in a file as well
// as among the sent events.
class ThreadsTest : public HubTest {
protected:
    void ProvideClients(Runtime& runtime) override {
        HubTest::ProvideClients(runtime);
        runtime.Provide<ICrashReporter>(std::make_shared<Platform::LocalCrashReporter>());
    }

    // Matches by prefix and keeps the order in which the events were sent.
    Lines EventsNamed(std::string_view name) const {
        Lines found = services->events;
        std::erase_if(found, [&](const std::string& event) { return !event.starts_with(name); });
        return found;
    }
};

TEST_F(ThreadsTest, ExceptionsAndAttributionsFromOtherThreadsAllLeaveWhileTheMainThreadSends) {
    constexpr int Count = 40;
    LaunchAndSettle();
    // Each thread takes itself off as its last act, so the main loop goes on until both have
    // handed in all their work.
    std::atomic<int> working = 2;
    std::jthread thrower([&] {
        for (int i = 0; i < Count; ++i) Log::Exception(std::runtime_error("far away"));
        --working;
    });
    // The callback is copied into the thread, which then has no need to reach into services while
    // the main thread is at work.
    std::jthread attributor([&, report = services->config.onAttributionChanged] {
        // Every other payload is broken, which logs an exception on this thread too.
        for (int i = 0; i < Count; ++i) report({.adId = std::to_string(i), .fbInstallReferrer = i % 2 ? "{" : ""});
        --working;
    });
    int sent = 0;
    for (; working > 0; ++sent) {
        hub->SendEvent("Main");
        RunFrames(1);
    }
    // The log is awaited first, the frames then let the main thread deal with what the others
    // left, and the files come last because the crash lines are read from disk below.
    Log::WaitForAll();
    RunFrames(Count);
    Files::WaitForAll();

    // 40 from the thrower and 20 from the payloads with an odd index make 60.
    constexpr int Exceptions = Count + Count / 2;
    EXPECT_THAT(TakeLog(Log::Level::Exception), SizeIs(Exceptions));
    EXPECT_THAT(EventsNamed("zq_exception"), SizeIs(Exceptions));
    EXPECT_EQ(std::ranges::count(Files::Read(dataFolder / "telemetry/crashes.jsonl").value(), '\n'), Exceptions);
    EXPECT_THAT(EventsNamed("Main"), SizeIs(sent));
    const Lines attributions = EventsNamed("zq_attribution");
    ASSERT_THAT(attributions, SizeIs(Count));
    // The space after the number keeps 1 from matching 10. Going by index also checks that the
    // attributions leave in the order of the reports.
    for (int i = 0; i < Count; ++i) EXPECT_THAT(attributions[i], HasSubstr(fmt::format("attr_ad_id={} ", i)));
}

// The reports may fall before, during or after the quit. Wherever they fall, the callback must
// still work and all 20 broken payloads must be logged.
TEST_F(ThreadsTest, AClientMayGoOnCallingBackWhileTheEngineQuits) {
    LaunchAndSettle();
    std::jthread late([report = services->config.onAttributionChanged] {
        for (int i = 0; i < 20; ++i) report({.fbInstallReferrer = "{"});
    });
    Quit();
    // Joined by hand, since the log can be counted only after the thread's last report.
    late.join();
    EXPECT_THAT(TakeLog(Log::Level::Exception), SizeIs(20));
}

// A file named "a" stands where "a/b" needs a folder, so the second write fails. The third must go
// ahead all the same.
TEST_F(ThreadsTest, FilesAreWrittenPastAFailureAndUpToTheQuit) {
    Launch();
    Lines results;
    const auto note = [&](const char* name) {
        // The name is copied because the parameter is gone by the time the callback runs. A null
        // exception pointer means success, which prints as "first true".
        return [&, name](std::exception_ptr failure) { results.push_back(fmt::format("{} {}", name, !failure)); };
    };
    {
        // The writer is gone at the end of this block, perhaps before its files are written. The
        // callbacks must come nevertheless.
        Velmora::FileWriter writer;
        writer.SaveAsync(dataFolder / "a", "first and longer", note("first"));
        writer.SaveAsync(dataFolder / "a/b", "under a file", note("bad"));
        // The length of 4 leaves out the literal's closing null byte, which would otherwise land
        // in the file.
        writer.SaveAsync(dataFolder / "a", std::as_bytes(std::span("last", 4)), note("last"));
    }
    while (results.empty()) RunFrames(1);
    // The loop stops at the first callback, so the quit has to bring whichever are still due.
    Quit();
    // The last write of "a" may take the place of the first, which then hears how the last went.
    EXPECT_THAT(results, testing::UnorderedElementsAre("first true", "bad false", "last true"));
    EXPECT_EQ(Files::Read(dataFolder / "a"), "last");
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("a/b")));
}

TEST_F(ThreadsTest, AppendsFromOtherThreadsAllArriveWhole) {
    Launch();
    const std::string log = dataFolder / "log";
    constexpr int Lines = 500;
    {
        // Both threads are joined at the end of the block, so all 1500 appends have been asked for
        // before the wait.
        std::jthread first([&] {
            for (int i = 0; i < Lines; ++i) Files::AppendInBackground(log, "first\n");
        });
        std::jthread second([&] {
            for (int i = 0; i < Lines; ++i) Files::AppendInBackground(log, "second\n");
        });
        for (int i = 0; i < Lines; ++i) Files::AppendInBackground(log, "main\n");
    }
    Files::WaitForAll();
    const std::string text = Files::Read(log).value();
    EXPECT_EQ(std::ranges::count(text, '\n'), 3 * Lines);
    // The lines have 6, 7 and 5 bytes with their newlines, so 500 of each make 9000.
    EXPECT_EQ(text.size(), Lines * (6 + 7 + 5));
}

TEST_F(ThreadsTest, AReadSucceedsOnlyWithEveryByte) {
    Launch();
    dataFolder.Write("whole", "abc");
    dataFolder.Write("empty", "");
    struct Case {
        std::string path;
        // Absent where the read must fail. An empty file is a success of size 0, unlike a missing
        // one.
        std::optional<size_t> size;
    };
    // The system's own files claim a page's length and hold far less.
    for (const Case& each : {Case{dataFolder / "whole", 3}, Case{dataFolder / "empty", 0}, Case{dataFolder / "none"},
                             Case{"/sys/devices/system/cpu/online"}}) {
        SCOPED_TRACE(each.path);
        // The callback refers to this flag and to the case, so the loop must not move on before it
        // has run.
        bool isDone = false;
        Velmora::FileWriter::LoadBinaryAsync(
            each.path, [&](Velmora::FileWriter::Bytes bytes, std::exception_ptr failure) {
                EXPECT_EQ(failure ? std::nullopt : std::optional(bytes.size()), each.size);
                isDone = true;
            });
        while (!isDone) RunFrames(1);
    }
}

// The numbers sit behind a shared pointer. A copy of the dictionary that shared them would leave
// the writer reading a vector that the game is still filling.
struct Tally {
    static void Describe(Fields<Tally>& fields) { fields.Add("_counts", &Tally::counts); }

    Quillmoor::SerializableDictionary<int, std::shared_ptr<std::vector<int>>> counts;
};

TEST_F(ThreadsTest, TheWriterPrintsItsOwnCopyWhileTheGameChangesTheRecord) {
    Launch();
    Quillmoor::SaveData<Tally> keeper("Tally", true);
    const auto counts = std::make_shared<std::vector<int>>();
    keeper.data().counts.Add(1, counts);
    for (int frame = 0; frame < 300; ++frame) {
        // The game writes into the record that it handed out while the writer's thread prints the last copy.
        for (int i = 0; i < 50; ++i) counts->push_back(frame);
        if (frame % 3 == 0) {
            EXPECT_TRUE(keeper.Save());
        }
        Preferences::SetInt("frame", frame);
        RunFrames(1);
    }
    // The loop last saved at frame 297, so the numbers of frames 298 and 299 need this save.
    keeper.Save();
    const std::string expected = keeper.ToJson();
    Quit();
    Launch();
    EXPECT_EQ(Quillmoor::SaveData<Tally>("Tally").ToJson(), expected);
    EXPECT_EQ(Preferences::GetInt("frame"), 299);
}

/// Holds the writer's thread inside the printing of a record, once it is shut, until the test opens it.
struct Gate {
    static inline std::atomic<bool> isShut = false;
    static inline std::binary_semaphore reached{0};
    static inline std::binary_semaphore opened{0};
};

/// The gate is printed first, and the marks after it: whatever the marks are once the gate opens.
struct Marks {
    static void Describe(Fields<Marks>& fields) {
        fields.Add("_gate", &Marks::gate);
        fields.Add("_marks", &Marks::marks);
    }

    Gate gate;
    std::vector<int> marks;
};

} // namespace
} // namespace Testing

// A specialization must stand in a namespace that encloses the template, so Testing is closed
// before it and opened again after.
template <>
struct Engine::Codec<Testing::Gate> {
    static void Read(Testing::Gate&, const Reader&) {}
    static void Write(const Testing::Gate&, Writer writer) {
        // The exchange clears the flag at once, so one printing halts each time the gate is shut
        // and later ones pass. The first semaphore tells the test that the writer is inside, and
        // the second lets it go on.
        if (Testing::Gate::isShut.exchange(false)) {
            Testing::Gate::reached.release();
            Testing::Gate::opened.acquire();
        }
        writer.Set(true);
    }
};

namespace Testing {
namespace {

TEST_F(ThreadsTest, ASaveTakenWhileTheWriterPrintsTheLastNeitherTearsItNorIsLost) {
    Launch();
    Quillmoor::SaveData<Marks> keeper("Marks");
    // Called only after both rounds. With the gate shut, this would print on the test's own thread
    // and wait for an opening that never comes.
    const auto saved = [&](int mark) {
        Marks marks;
        marks.marks.assign(1000, mark);
        return Quillmoor::SaveFile::ToJson(marks);
    };
    const std::string path = Quillmoor::SaveFile::GeneratePathByPersistent("Marks");
    std::vector<std::string> written;
    for (const int round : {1, 2}) {
        keeper.data().marks.assign(1000, round * 10 + 1);
        Gate::isShut = true;
        EXPECT_TRUE(keeper.Save());
        // Without this wait, the marks could change before the printing has begun, and the two
        // would not overlap.
        Gate::reached.acquire();
        // Read on the writer's thread, between the save being printed and the ones after it.
        Files::RunInBackground([&] { written.push_back(Files::Read(path).value_or("")); }, {});
        for (int mark = 2; mark <= 4; ++mark) {
            keeper.data().marks.assign(1000, round * 10 + mark);
            EXPECT_TRUE(keeper.Save());
        }
        Gate::opened.release();
        Files::WaitForAll();
        written.push_back(Files::Read(path).value_or(""));
    }
    // The held save comes out with the marks it was taken with, 11, although they were changed to
    // 12, 13 and 14 meanwhile. The last of those is what the file ends with. The second round
    // repeats this with 21 to 24.
    EXPECT_EQ(written, (std::vector<std::string>{saved(11), saved(14), saved(21), saved(24)}));
}

} // namespace
} // namespace Testing
