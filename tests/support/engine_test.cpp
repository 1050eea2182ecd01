/*
 * Starts and steps an engine for each test and collects what it logs. Launch replaces the running
 * engine but keeps the folders, the run methods step it in fixed frames, and TearDown quits it and
 * then checks the log.
 */
#include "support/engine_test.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest()
    : _listener([this](const Log::Entry& entry) {
          const std::scoped_lock lock(_logMutex);
          _log.push_back(entry);
      }) {}

void EngineTest::TearDown() {
    Quit();
    EXPECT_THAT(TakeLog(Log::Level::Error), ::testing::IsEmpty());
    EXPECT_THAT(TakeLog(Log::Level::Exception), ::testing::IsEmpty());
}

void EngineTest::Launch(std::string_view scene, std::uint64_t seed) {
    // The old engine must be gone before the new one is built; assigning alone would let both
    // exist for a moment.
    Quit();
    _runtime = std::make_unique<Runtime>(Runtime::Options{
        .contentFolders = {_content.path(), InProject("assets")}, .dataFolder = dataFolder.path(), .seed = seed});
    Configure(*_runtime);
    _runtime->Start(scene);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _runtime->Step(FrameSeconds);
}

void EngineTest::RunFor(float seconds) { RunFrames(Math::RoundToInt(seconds / FrameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Checks before the first step and after each one: 0.05 seconds allow 3 frames and 4 checks.
    for (int left = Math::RoundToInt(seconds / FrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames(1);
    }
    return true;
}

Ref<SceneObject> EngineTest::Template(std::string_view json) {
    const std::string path = fmt::format("Test/Object{}", ++_templateCount);
    WriteContent(path + ".json", json);
    return Content::Load<SceneObject>(path);
}

std::vector<std::string> EngineTest::TakeLog(Log::Level level) {
    // Waits before locking, because the listener needs the same mutex to deliver its entries.
    Log::WaitForAll();
    const std::scoped_lock lock(_logMutex);
    std::vector<std::string> messages;
    std::erase_if(_log, [&](const Log::Entry& entry) {
        if (entry.level == level) messages.push_back(entry.message);
        return entry.level == level;
    });
    return messages;
}

namespace {

// Measures straight-line distance, so 0.0008 off on two axes exceeds 0.001.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

} // namespace

::testing::Matcher<Vector3> Near(const Vector3& expected, float tolerance) { return IsNear(expected, tolerance); }

} // namespace Testing
