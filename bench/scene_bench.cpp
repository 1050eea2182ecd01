/*
 * Times the engine's updates and tweens beside plain loops that do similar arithmetic without an
 * engine. `MovingObjects` compares with `BareVirtualCalls`, and `RunningTweens` with `BareEasing`;
 * what the engine's frame takes beyond the bare loop is its overhead. The bare loops time only the
 * arithmetic and the calls, while the engine's benchmarks step whole frames through
 * `MeasureFrames`.
 */
#include "engine/content/type_info.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "harness.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr Vector3 Velocity{1, 2, 3};
/// Longer than any run, so that no tween ends.
constexpr float TweenSeconds = 1e6f;

class Mover final : public Behaviour {
    void OnUpdate() override {
        transform().SetLocalPosition(transform().localPosition() + _velocity * Time::deltaTime());
    }

    Vector3 _velocity = Velocity;
};

void Movers(benchmark::State& state, bool isActive) {
    EmptyWorld world;
    for (int i = 0; i < state.range(); ++i)
        SceneObject::Create("Mover")->Add<Mover>()->gameObject().SetActive(isActive);
    MeasureFrames(state, world.runtime());
}

void MovingObjects(benchmark::State& state) { Movers(state, true); }
BENCHMARK(MovingObjects)->Arg(10000);

void InactiveObjects(benchmark::State& state) { Movers(state, false); }
// With 0 objects this is the cost of an empty frame, to be subtracted from the other results.
BENCHMARK(InactiveObjects)->Arg(0)->Arg(10000);

} // namespace

// Outside the anonymous namespace, so that the compiler cannot prove there is one implementation and skip the dispatch.
struct BareObject {
    virtual ~BareObject() = default;
    virtual void Update(float seconds) = 0;
};

struct BareMover : BareObject {
    Vector3 position;
    Vector3 velocity = Velocity;
    void Update(float seconds) override { position += velocity * seconds; }
};

namespace {

void BareVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<BareObject>> objects;
    for (int i = 0; i < state.range(); ++i) objects.push_back(std::make_unique<BareMover>());
    for (auto _ : state) {
        for (const auto& object : objects) object->Update(FrameSeconds);
        // Makes the compiler assume that the positions are read here, so it cannot drop the writes
        // or merge iterations.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BareVirtualCalls)->Arg(10000);

void RunningTweens(benchmark::State& state) {
    EmptyWorld world;
    for (int i = 0; i < state.range(); ++i)
        Tween::Move(SceneObject::Create("Moved")->transform(), Velocity, TweenSeconds);
    MeasureFrames(state, world.runtime());
}
BENCHMARK(RunningTweens)->Arg(1000);

void BareEasing(benchmark::State& state) {
    struct Move {
        Vector3 from;
        Vector3 to = Velocity;
        Vector3 position;
        float elapsed = 0;
        float duration = TweenSeconds;
    };
    std::vector<Move> moves(static_cast<size_t>(state.range()));
    // Lets the array's address escape; without that, `ClobberMemory` would not oblige the compiler
    // to store the moves.
    benchmark::DoNotOptimize(moves.data());
    for (auto _ : state) {
        for (Move& move : moves) {
            // `elapsed` grows inside the expression, and `min` holds t at 1 once the duration is
            // over. The easing t * (2 - t) starts fast and slows down: t = 0.5 gives 0.75 of the
            // way.
            const float t = std::min((move.elapsed += FrameSeconds) / move.duration, 1.0f);
            move.position = Math::LerpUnclamped(move.from, move.to, t * (2 - t));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BareEasing)->Arg(1000);

} // namespace
} // namespace Bench
