/*
 * Times the frames of a walking crowd with physics, and the baking of a navigation surface, on one
 * shared floor layout. `Floor` bakes the surface, adds items and agents, lets the scene run for a
 * while and then hands it to `MeasureFrames`; the two frame benchmarks differ in whether the items
 * are kinematic. `BakeFloor` leaves out items and agents and repeats the bake alone.
 */
#include "engine/content/type_info.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/scene/behaviour.h"
#include "harness.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int Agents = 30;
constexpr int Triggers = 60;
constexpr float Range = 14;

class Wanderer final : public Behaviour {
    void OnCreate() override { _agent = Find<NavAgent>(); }
    void OnUpdate() override {
        // A new goal is drawn once the agent is within 2 units of the old one or has no path, so
        // the crowd keeps walking throughout the run.
        if (_agent->hasPath() && glm::distance(_agent->destination(), transform().position()) > 2) return;
        _agent->SetDestination({Random::Range(-Range, Range), 0, Random::Range(-Range, Range)});
    }

    Ref<NavAgent> _agent;
};

class Doormat final : public Behaviour {
    void OnTriggerStay(Collider&) override { ++_steps; }

    long _steps = 0;
};

SceneObject& AddBox(const Vector3& position, const Vector3& size, bool isTrigger = false) {
    const auto box = SceneObject::Create("Box")->Add<BoxCollider>();
    box->transform().SetPosition(position);
    box->SetSize(size);
    box->SetTrigger(isTrigger);
    return box->gameObject();
}

void BuildFloor() {
    AddBox({0, -0.5f, 0}, {50, 1, 50});
    for (int i = 0; i < Triggers; ++i) {
        // Ten triggers to a row, six rows. Trigger 36 stands at x = 6 * 3 - 13.5 = 4.5 and z = 3 *
        // 5 - 12.5 = 2.5; as 36 divides by 4, a solid box joins it at z = 4.5.
        const Vector3 place(i % 10 * 3 - 13.5f, 0.5f, i / 10 * 5 - 12.5f);
        AddBox(place, {2, 1, 2}, true).Add<Doormat>();
        if (i % 4 == 0) AddBox(place + Vector3(0, 0, 2), {1.5f, 1, 1});
    }
}

/// 30 agents walk over 60 triggers, while `range` items lie piled in a corner.
void Floor(benchmark::State& state, bool areItemsKinematic) {
    EmptyWorld world;
    BuildFloor();
    SceneObject::Create("Surface")->Add<NavSurface>()->Bake();
    for (int i = 0; i < state.range(); ++i) {
        // The pile starts at 18, beyond the 14 units that the agents' destinations reach.
        const Vector3 place(18 + i % 10 * 0.55f, 0.05f + i / 200 * 0.1f, 18 + i / 10 % 20 * 0.3f);
        AddBox(place, {0.5f, 0.1f, 0.25f}).Add<Body>()->SetKinematic(areItemsKinematic);
    }
    for (int i = 0; i < Agents; ++i) {
        const auto agent = SceneObject::Create("Agent");
        agent->Add<Body>()->SetKinematic(true);
        const auto capsule = agent->Add<CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetCenter(Axis::Up);
        agent->Add<NavAgent>()->Warp({i - Range, 0, -Range});
        agent->Add<Wanderer>();
    }
    // Five seconds of frames go by first, in which loose items can come to rest.
    for (int frame = 0; frame < 300; ++frame) world.runtime().Step(FrameSeconds);
    MeasureFrames(state, world.runtime());
}

void BusyFloor(benchmark::State& state) { Floor(state, true); }

/// The items are loose, and have fallen asleep.
void LitteredFloor(benchmark::State& state) { Floor(state, false); }

void BakeFloor(benchmark::State& state) {
    EmptyWorld world;
    BuildFloor();
    const auto surface = SceneObject::Create("Surface")->Add<NavSurface>();
    for (auto _ : state) surface->Bake();
}

BENCHMARK(BusyFloor)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LitteredFloor)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BakeFloor)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
