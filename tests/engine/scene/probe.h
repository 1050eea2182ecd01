#pragma once

#include <map>
#include <utility>

#include "support/engine_test.h"

namespace Testing {

/// Writes "name.call" into a shared journal for each call it gets, and then does what the test has hung on that call.
class Probe final : public Engine::Behaviour {
public:
    struct Journal {
        std::string text;
    };

    /// The calls so far, separated by blanks; they are forgotten.
    static std::string Take() { return std::exchange(Engine::Shared<Journal>().text, {}); }

    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& call) {
        std::string& text = Engine::Shared<Journal>().text;
        text += (text.empty() ? "" : " ") + name() + "." + call;
        if (const auto action = on[call]) action();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class ProbeTest : public EngineTest {
protected:
    void Configure(Engine::Runtime& runtime) override { runtime.registry().Add<Probe>("Probe"); }

    /// A probe that has started, with the journal empty.
    Engine::Ref<Probe> Started(std::string name, Engine::Ref<Engine::Transform> parent = nullptr) {
        const auto probe = Engine::SceneObject::Create(std::move(name), parent)->Add<Probe>();
        RunFrames(1);
        Probe::Take();
        return probe;
    }
};

} // namespace Testing
