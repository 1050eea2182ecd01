#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>

#include "app/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/model_instances.h"
#include "engine/graphics/running.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/lookup.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/resources/resource_object.h"
#include "game/resources/resting_items.h"
#include "game/stage/stage.h"
#include "harness.h"
#include "shop.h"
#include "utils/random.h"

namespace Bench {
namespace {

using namespace Engine;

/// Whether any bill is awake in the physics: flying, sliding or settling.
bool IsMoneyMoving() {
    bool isMoving = false;
    Physics::ForEachAwake(LayerMask::Of({"Money"}), [&](Collider&, const Bounds&) { isMoving = true; });
    return isMoving;
}

/// Draws the screen nine times through the software renderer and gives the medians: the processor time that the main
/// thread takes to plan a frame (what a phone's processor would pay), and that of the whole drawn frame.
std::pair<double, double> DrawNine() {
    auto& graphics = Shared<Graphics>();
    graphics.Capture();
    std::vector<double> plans;
    std::vector<double> frames;
    for (int i = 0; i < 9; ++i) {
        const double start = ThreadMicroseconds();
        graphics.Capture();
        frames.push_back((ThreadMicroseconds() - start) / 1000);
        plans.push_back(graphics.stats().planMicroseconds);
    }
    std::ranges::sort(plans);
    std::ranges::sort(frames);
    return {plans[plans.size() / 2], frames[frames.size() / 2]};
}

/// The drawn frame's figures; with TARNWICK_PICTURES set to a folder, the picture is written there too. With money
/// lying, the same frame is drawn again with the money left out of the camera's sight, for what the rest of that shop
/// costs: left alone, it has more customers waiting than the shop just collected.
void MeasureDrawing(benchmark::State& state, const std::string& level) {
    auto& graphics = Shared<Graphics>();
    const auto [plan, drawn] = DrawNine();
    if (const char* folder = std::getenv("TARNWICK_PICTURES")) {
        graphics.Capture().WritePng(std::filesystem::path(folder) / fmt::format("MoneyPilingUp_{}.png", level));
    }
    state.counters["plan_us_" + level] = plan;
    state.counters["drawn_ms_" + level] = drawn;
    state.counters["draw_calls_" + level] = graphics.stats().drawCalls;
    state.counters["triangles_" + level] = graphics.stats().triangles;
    state.counters["shadow_triangles_" + level] = graphics.stats().shadowTriangles;
    std::size_t shown = 0;
    FindInScenes<VavuroVero::Stage>()->restingItems().ForEachCell(
        [&](int, std::span<const VavuroVero::RestingItems::Place> places, std::size_t) { shown += places.size(); });
    state.counters["places_shown_" + level] = static_cast<double>(shown);
    std::size_t roofsOnly = 0;
    for (const auto& instances : FindAllInScenes<ModelInstances>()) roofsOnly += instances->roofsOnlyCount();
    state.counters["places_roofs_only_" + level] = static_cast<double>(roofsOnly);
    // The renderers that the plan visits one by one.
    state.counters["renderers_" + level] = static_cast<double>(Shared<Running>().renderers.size());
    if (shown == 0) return;

    Camera& eye = *Camera::Main();
    const LayerMask seen = eye.cullingMask;
    eye.cullingMask.bits &= ~LayerMask::Of({"Money"}).bits;
    const auto [unseenPlan, unseenDrawn] = DrawNine();
    eye.cullingMask = seen;
    state.counters["plan_us_" + level + "_unseen"] = unseenPlan;
    state.counters["drawn_ms_" + level + "_unseen"] = unseenDrawn;
    state.counters["triangles_" + level + "_unseen"] = graphics.stats().triangles;
    state.counters["shadow_triangles_" + level + "_unseen"] = graphics.stats().shadowTriangles;
}

/// The finished, fully staffed shop with its money collected, then left alone while the money piles up: the frame's
/// processor time and the process's memory as 0, 5,000, 10,000, 20,000 and 40,000 money lie uncollected, then what
/// drawing a frame costs with them all and, in the same shop started again and collected, with none. One run takes the
/// shop through about two game hours, so each level is measured once, over a minute of frames. Once the counters'
/// piles are full, most payments scatter, and the bills in flight cost Bullet's time until they sleep; the median of
/// the frames in which none is awake tells what the money lying costs apart from that.
void MoneyPilingUp(benchmark::State& state) {
    const Testing::TemporaryFolder data;
    auto game = StartFinishedShop(data);
    Runtime& runtime = game->runtime();
    for (int frame = 0; frame < 60 * 60; ++frame) runtime.Step(FrameSeconds);
    CollectAll();

    const auto measure = [&](const std::string& level) {
        std::vector<double> costs;
        std::vector<double> stillCosts;
        std::vector<std::size_t> made;
        for (int frame = 0; frame < 3600; ++frame) {
            const bool isSaving = (Time::frameCount() + 1) % 60 == 0;
            const std::size_t before = AllocationCount();
            const double start = ThreadMicroseconds();
            runtime.Step(FrameSeconds);
            if (isSaving) continue;
            costs.push_back(ThreadMicroseconds() - start);
            made.push_back(AllocationCount() - before);
            if (!IsMoneyMoving()) stillCosts.push_back(costs.back());
        }
        std::ranges::sort(costs);
        std::ranges::sort(stillCosts);
        std::ranges::sort(made);
        state.counters["median_us_" + level] = costs[costs.size() / 2];
        // The frames in which no bill flew or slid: what the money lying costs by itself.
        if (!stillCosts.empty()) state.counters["still_median_us_" + level] = stillCosts[stillCosts.size() / 2];
        state.counters["still_frames_" + level] = static_cast<double>(stillCosts.size());
        state.counters["p99_us_" + level] = costs[costs.size() * 99 / 100];
        state.counters["allocations_" + level] = static_cast<double>(made[made.size() / 2]);
        state.counters["resident_MiB_" + level] = static_cast<double>(ResidentMiB());
        state.counters["lying_" + level] = static_cast<double>(LyingMoney());
    };
    for (auto _ : state) {
        measure("0");
        for (const long lying : {5'000L, 10'000L, 20'000L, 40'000L}) {
            while (LyingMoney() < lying) {
                for (int frame = 0; frame < 600; ++frame) runtime.Step(FrameSeconds);
            }
            measure(fmt::format("{}", lying));
        }
    }
    // Drawing a frame brings in the software renderer's own buffers, so it comes after the memory has been read.
    MeasureDrawing(state, "40000");
    state.counters["game_minutes"] = Time::time() / 60;

    game.reset();
    const Testing::TemporaryFolder collectedData;
    game = StartFinishedShop(collectedData);
    for (int frame = 0; frame < 60 * 60; ++frame) game->runtime().Step(FrameSeconds);
    CollectAll();
    MeasureDrawing(state, "0");
    state.counters["lying_drawn_0"] = static_cast<double>(LyingMoney());
}
BENCHMARK(MoneyPilingUp)->Unit(benchmark::kSecond)->Iterations(1);

/// The finished shop, and then three times `range` bills dropped by hand in front of the counters, as a payment that
/// does not fit on the pile scatters them, left until they rest: what a bill at rest costs a frame, and how much memory
/// it holds. Quicker to reach than the shop's own piling up. The shop goes on selling meanwhile, and its piles take on
/// a few hundred whole bills in the time of a drop: the heap that as many frames take without a drop is not the bills'.
void BillsAtRest(benchmark::State& state) {
    const Testing::TemporaryFolder data;
    auto game = StartFinishedShop(data);
    Runtime& runtime = game->runtime();
    for (int frame = 0; frame < 600; ++frame) runtime.Step(FrameSeconds);
    auto& stage = *FindInScenes<VavuroVero::Stage>();
    std::vector<Vector3> counters;
    for (const auto& counter : stage.FindAllInChildren<VavuroVero::StackCashRegisterBuilding>())
        counters.push_back(Math::Flattened(counter->GetQueuePosition(0)) + Vector3(0, 0, -2.5f));
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks); };
    // The frames in which no bill moves, the shop's own payments included.
    const auto measure = [&] {
        std::vector<double> costs;
        for (int frame = 0; frame < 600; ++frame) {
            const bool isSaving = (Time::frameCount() + 1) % 60 == 0;
            const double start = ThreadMicroseconds();
            runtime.Step(FrameSeconds);
            if (!isSaving && !IsMoneyMoving()) costs.push_back(ThreadMicroseconds() - start);
        }
        std::ranges::sort(costs);
        return costs.empty() ? 0.0 : costs[costs.size() / 2];
    };
    const auto drop = [&](bool isDropping) {
        for (long dropped = 0; dropped < state.range(0);) {
            for (int i = 0; i < 200 && dropped < state.range(0); ++i, ++dropped) {
                if (!isDropping) continue;
                const auto bill = stage.GetResourceObject(0);
                const Vector3 offset = Utils::RandomVector3WithMinus({1, 1, 1});
                bill->transform().SetPosition(counters[dropped % counters.size()] + Vector3(0, 2, 0) + offset);
                if (const auto body = bill->Find<Body>())
                    body->AddForce(Math::Normalized(offset) * Random::Range(100.0f, 200.0f));
                bill->SetPickableWithDelay(false, true, 0.5f);
                stage.restingItems().Watch(*bill);
            }
            runtime.Step(FrameSeconds);
        }
        for (int frame = 0; frame < 600; ++frame) runtime.Step(FrameSeconds);
    };
    const double before = measure();
    // The first drop brings the lists that so many bills in flight need up to size; the others cost only what the
    // bills hold once they rest.
    drop(true);
    const long residentBefore = ResidentMiB();
    // Each drop between two spells of as many frames without one, which take what the shop's own selling holds.
    double shopHeap = 0;
    double dropHeap = 0;
    for (const bool isDropping : {false, true, true, false}) {
        const double start = heap();
        drop(isDropping);
        (isDropping ? dropHeap : shopHeap) += heap() - start;
    }
    for (auto _ : state) state.counters["median_us"] = measure();
    state.counters["median_us_before"] = before;
    const auto bills = 2 * static_cast<double>(std::max(1L, state.range(0)));
    state.counters["heap_bytes_a_bill"] = (dropHeap - shopHeap) / bills;
    // What the shop's own selling took in the same time, as though the bills had.
    state.counters["shop_heap_bytes_a_bill"] = shopHeap / bills;
    state.counters["resident_MiB_before"] = static_cast<double>(residentBefore);
    state.counters["resident_MiB"] = static_cast<double>(ResidentMiB());
    state.counters["lying"] = static_cast<double>(LyingMoney());
    state.counters["as_places"] = static_cast<double>(stage.restingItems().Count());
}
BENCHMARK(BillsAtRest)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace Bench
