// Opens the game's real window and prints what reaches its handlers, for scripts/check-window.

#include <cstdio>

#include <fmt/core.h>

#include "app/frame_pacer.h"
#include "app/screen_devices.h"
#include "engine/content/type_info.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/raycaster.h"
#include "support/folders.h"

namespace {

using namespace Engine;

// Prints one line in a fixed shape, a word and two whole numbers, for a script to read. The flush
// matters because output to a pipe is otherwise held back in a buffer.
void Report(std::string_view what, Vector2 value = {}) {
    fmt::print("{} {:.0f} {:.0f}\n", what, value.x, value.y);
    std::fflush(stdout);
}

/// Is under every pointer.
class Probe final : public Raycaster,
                    public IPointerClickHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
    // Adds its own object without looking at the position, so pointer events find a target
    // anywhere in the window.
    void Raycast(const PointerEvent&, std::vector<PointerHit>& hits) override { hits.push_back({gameObject()}); }
    void OnPointerClick(const PointerEvent& pointer) override { Report("click", pointer.position); }
    // Gives the place of the press, not where the pointer had got to when the drag was recognised.
    void OnBeginDrag(const PointerEvent& pointer) override { Report("begin-drag", pointer.pressPosition); }
    void OnDrag(const PointerEvent& pointer) override { Report("drag", pointer.position); }
    void OnEndDrag(const PointerEvent& pointer) override { Report("end-drag", pointer.position); }

    void OnUpdate() override {
        // The assignment inside the call stores the size as it is reported, so a size is printed
        // once per change.
        if (_size != Screen::size()) Report("size", _size = Screen::size());
        // Quitting sets the exit code that the loop in main waits for.
        if (Input::WasKeyPressed(Key::Escape)) Runtime::Current().Quit();
    }

    Vector2Int _size;
};

} // namespace

int main() {
    // Declared before the runtime so that it is destroyed after it, and the folder outlasts its
    // user.
    const Testing::TemporaryFolder data;
    Runtime runtime({.contentFolders = {Testing::InProject("assets")}, .dataFolder = data.path()});
    App::ProvideScreenDevices(runtime, {});
    runtime.Start();
    const auto object = SceneObject::Create("Probe");
    object->Add<Camera>();
    object->Add<Probe>();
    Time::SetTargetFrameRate(60);
    for (App::FramePacer pacer; !runtime.exitCode();) runtime.Step(pacer.WaitForNextFrame());
    Report("quit");
    // The loop ends only once there is an exit code, so reading it here is valid.
    return *runtime.exitCode();
}
