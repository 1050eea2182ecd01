/*
 * Times frames of an interface in which nothing changes: as it stands, with a finger pressed on
 * the screen, and with the canvases drawn as well. The three benchmarks build the same canvases
 * through `AddInterface` and differ only in what they set up before `MeasureFrames`, so the
 * differences between their results are the cost of the finger and of the drawing.
 */
#include "engine/content/type_info.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "harness.h"
#include "support/finger.h"

namespace Bench {
namespace {

using namespace Engine;

void AddCounter(Transform& parent) {
    const auto row = SceneObject::Create("Counter", parent);
    row->Add<Image>()->SetRadius(20);
    row->Add<RowLayout>();
    row->Add<SizeFitter>();
    const auto text = SceneObject::Create("Text", row->transform());
    // The size tag puts two text sizes into one label, and the fitters on text and row make the
    // row's width depend on that text.
    text->Add<RichLabel>()->SetText("<size=80>12</size>345");
    text->Add<SizeFitter>();
}

/// A HUD of twenty counters, and thirty small canvases in the world.
void AddInterface() {
    SceneObject::Create("Camera")->Add<Camera>();
    const auto hud = SceneObject::Create("Hud")->Add<Canvas>();
    for (int i = 0; i < 20; ++i) AddCounter(hud->transform());
    for (int i = 0; i < 30; ++i) {
        const auto inWorld = [](Canvas& canvas) { canvas.mode = Canvas::Mode::World; };
        AddCounter(SceneObject::Create("Sign")->Add<Canvas>(inWorld)->transform());
    }
}

void IdleInterface(benchmark::State& state) {
    EmptyWorld world;
    AddInterface();
    MeasureFrames(state, world.runtime());
}
BENCHMARK(IdleInterface);

void InterfaceUnderAHeldFinger(benchmark::State& state) {
    EmptyWorld world;
    AddInterface();
    Testing::Finger().Press({10, 10});
    MeasureFrames(state, world.runtime());
}
BENCHMARK(InterfaceUnderAHeldFinger);

void InterfaceTriangles(benchmark::State& state) {
    EmptyWorld world;
    AddInterface();
    // Registered before `MeasureFrames`, so that its warm-up frames already draw.
    world.runtime().At(FrameStep::Drawing, [] {
        for (Canvas* canvas : Shared<RunningCanvases>().all) canvas->Draw();
    });
    MeasureFrames(state, world.runtime());
}
BENCHMARK(InterfaceTriangles);

} // namespace
} // namespace Bench
