#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/behaviour.h"
#include "support/folders.h"

namespace Testing {

/// A headless engine on the shipped content, with a private data folder and a folder of test content laid over the
/// shipped one. An error or exception that the test has not taken from the log fails it.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();
    void SetUp() override { Launch(); }
    void TearDown() override;

    /// Registers types and provides devices for each engine, before it starts.
    virtual void Configure(Engine::Runtime&) {}

    /// Quits the running engine, if any, and starts another on the same folders.
    void Launch(std::string_view scene = {}, std::uint64_t seed = 1);
    void Quit() { _runtime.reset(); }
    Engine::Runtime& runtime() { return *_runtime; }

    void RunFrames(int count);
    void RunFor(float seconds);
    /// False when the condition still fails after that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Adds a content file, named with its extension. Write it before anything asks for its path.
    void WriteContent(std::string_view name, std::string_view text) const { _content.Write(name, text); }
    /// Loads the text as a template.
    Engine::Ref<Engine::SceneObject> Template(std::string_view json);
    /// Puts a copy of that template into the scene.
    Engine::Ref<Engine::SceneObject> Spawn(std::string_view json) { return Engine::Instantiate(Template(json)); }
    /// The first `T` in or below the spawned object.
    template <class T>
    Engine::Ref<T> Spawn(std::string_view json) {
        return Spawn(json)->FindInChildren<T>(Engine::Include::Inactive);
    }
    /// A new object with one new component.
    template <class T>
    Engine::Ref<T> Make(Engine::Ref<Engine::Transform> parent = nullptr) {
        return Engine::SceneObject::Create("Test", parent)->Add<T>();
    }

    /// The messages logged at that level since they were last taken.
    std::vector<std::string> TakeLog(Engine::Log::Level level);

    TemporaryFolder dataFolder;

private:
    TemporaryFolder _content;
    int _templateCount = 0;
    std::mutex _logMutex;
    std::vector<Engine::Log::Entry> _log;
    Engine::Log::Listener _listener;
    std::unique_ptr<Engine::Runtime> _runtime;
};

/// `EXPECT_THAT(position, Near({1, 2, 3}))`
::testing::Matcher<Engine::Vector3> Near(const Engine::Vector3& expected, float tolerance = 1e-3f);

} // namespace Testing

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* stream) {
    for (length_t i = 0; i < N; ++i) *stream << (i == 0 ? "(" : ", ") << vector[i];
    *stream << ")";
}

} // namespace glm
