#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"

namespace Engine {

class Registry;

/// The places in a frame where the engine's systems do their work, in order.
enum class FrameStep {
    Input,
    // New components start.
    BeforePhysics,
    // Each physics step makes the physics-step calls and then runs this.
    Simulation,
    AfterPhysics,
    PointerEvents,
    // Per-frame calls, tweens, routines.
    Agents,
    Animators,
    // Late calls, destruction.
    Particles,
    Audio,
    Layout,
    Drawing,
};

/// The engine: owns the world and steps it. One exists at a time, and nothing carries over from one to the next.
class Runtime {
public:
    struct Options {
        /// Searched in order.
        std::vector<std::string> contentFolders;
        std::string dataFolder;
        std::uint64_t seed = 0;
    };

    /// Throws when the data folder cannot be created or read.
    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws when there is none.
    static Runtime& Current();

    const Options& options() const { return _options; }
    /// Knows the engine's own types already; the other layers add theirs before `Start`.
    Registry& registry();

    /// Installs a device or an outside service before `Start`. It outlives everything that uses it.
    template <class Interface>
    void Provide(std::shared_ptr<std::type_identity_t<Interface>> device) {
        Detail::deviceSlot<Interface> = device.get();
        _devices.push_back({&Detail::deviceSlot<Interface>, std::move(device)});
    }

    /// Runs the before-first-scene hooks and loads the first scene, or an empty one. Broken content fails the run.
    void Start(std::string_view scene = {});
    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);

    /// Has `work` run at that place in every frame. Work at one place runs in the order it was added.
    void At(FrameStep step, std::function<void()> work);

    /// Asks whoever runs the loop to stop after this frame.
    void Quit(int exitCode = 0);
    /// Logs the reason, unless the run has failed already, and quits with exit code 1.
    void Fail(std::string_view reason);
    /// Set once the run should end.
    std::optional<int> exitCode() const { return _exitCode; }

    /// For the platform to call. A pause, like a low-memory notice, returns once the queued files are written.
    void NotifyPause(bool isPaused);
    void NotifyLowMemory();

    Event<bool> onPause;
    Event<> onLowMemory;
    /// Raised while everything still exists.
    Event<> onQuit;

private:
    friend void Detail::Keep(void** slot, std::shared_ptr<void> instance);

    struct Kept {
        void** slot;
        std::shared_ptr<void> instance;
    };

    void RunWork(FrameStep step);
    void StepPhysics();
    static void Release(std::vector<Kept>& kept);

    Options _options;
    std::vector<Kept> _devices;
    std::vector<Kept> _shared;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<size_t>(FrameStep::Drawing) + 1> _work;
    std::optional<int> _exitCode;
    bool _isPaused = false;
};

} // namespace Engine
