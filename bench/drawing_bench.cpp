/*
 * Times a full capture of a scene in which many small boxes lie on a large floor. Both kinds of
 * object are written as JSON into a temporary content folder, loaded from it by name and
 * instantiated, after which the loop captures the same unchanged scene again and again.
 */
#include "engine/content/content.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"
#include "harness.h"
#include "platform/gl/gl_device.h"

namespace Bench {
namespace {

using namespace Engine;

/// Draws that many lit, shadow-casting copies of one model, all in view.
void DrawCopies(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    folder.Write("Floor.json", R"({"children": [
        {"position": [0, 24, -20], "rotation": [50, 0, 0], "components": {"Camera": {"fieldOfView": 30}}},
        {"rotation": [55, 40, 0], "components": {"Light": {}}},
        {"components": {"ModelRenderer": {"model": {"parts": [{"plane": [80, 80]}]}}}}]})");
    folder.Write("Bill.json",
                 R"({"components": {"ModelRenderer": {"model": {"parts": [{"box": [0.5, 0.08, 0.28]}]}}}})");
    Runtime runtime({.contentFolders = {folder.path(), Testing::InProject("assets")}, .dataFolder = folder.path()});
    runtime.Provide<IGraphicsDevice>(std::make_shared<Platform::GlDevice>());
    runtime.Start();
    Instantiate(Content::Load<SceneObject>("Floor"));
    for (int i = 0; i < state.range(); ++i) {
        // Ten bills to a row, twenty rows to a layer, and the next layer 0.1 higher: bill 1234
        // gets (-1, 6, -7), scaled to (-0.6, 0.6, -2.8).
        Instantiate(Content::Load<SceneObject>("Bill"),
                    Vector3(i % 10 - 5, i / 200, i / 10 % 20 - 10) * Vector3(0.6f, 0.1f, 0.4f), {});
    }

    auto& graphics = Shared<Graphics>();
    // One capture goes untimed, so that work done only for the first picture stays out of the
    // result.
    graphics.Capture();
    for (auto _ : state) graphics.Capture();
    state.counters["drawCalls"] = graphics.stats().drawCalls;
    state.counters["triangles"] = graphics.stats().triangles;
}
BENCHMARK(DrawCopies)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Bench
