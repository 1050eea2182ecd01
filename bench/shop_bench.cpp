/*
 * Times frames of the finished shop against bare Bullet and DetourCrowd stepping as many objects,
 * and times a launch. `ShopFrame` plays the same frames in several fresh copies of the shop, keeps
 * each frame's least cost, and leaves its census and median in `measuredShops`. `BareLibraries`
 * looks there for the shop with the same argument, builds a `BareWorld` from the census and times
 * it in the same way, so that the two medians can be divided. It opens a shop itself only if the
 * entry is missing.
 */
#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <memory>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <btBulletDynamicsCommon.h>

#include "app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/lookup.h"
#include "game/stage/stage.h"
#include "harness.h"
#include "shop.h"

namespace Bench {
namespace {

using namespace Engine;

/// What the shop's frame steps, for the bare libraries to step as much.
struct Census {
    int agents = 0;
    // Only the bodies that are not kinematic, as these are the ones that the solver moves.
    int bodies = 0;
    int triggers = 0;
    /// Solids, loose bodies' included.
    int colliders = 0;

    /// Of the running shop.
    static Census Take();
};

/// Each shop's own census and median frame, by the money left lying, as its `ShopFrame` found them.
struct Measured {
    Census census;
    // Stays 0 when only the census was taken, which tells `BareLibraries` to give no ratio.
    double medianMicroseconds = 0;
};
// Lives as long as the process, which is how one benchmark's result reaches another that runs
// later.
std::map<long, Measured> measuredShops;

/// The finished, fully staffed shop from its save, played for a minute and then left alone until `lying` money lies
/// uncollected, or with all of it collected.
std::unique_ptr<App::Application> OpenShop(const Testing::TemporaryFolder& data, long lying) {
    auto game = StartFinishedShop(data);
    Runtime& runtime = game->runtime();
    for (int frame = 0; frame < 60 * 60; ++frame) runtime.Step(FrameSeconds);
    if (lying == 0) {
        CollectAll();
    } else {
        // The money is counted once in 60 frames, so a little more than `lying` may be there at
        // the end.
        while (LyingMoney() < lying) {
            for (int frame = 0; frame < 60; ++frame) runtime.Step(FrameSeconds);
        }
    }
    return game;
}

Census Census::Take() {
    Census census{.agents = static_cast<int>(FindAllInScenes<NavAgent>().size())};
    for (const auto& body : FindAllInScenes<Body>()) census.bodies += !body->isKinematic();
    for (const auto& collider : FindAllInScenes<Collider>()) {
        if (!collider->enabled()) continue;
        // A trigger counts here and under `triggers` too, and a loose body's collider counts here
        // beside its body. `BareWorld` therefore subtracts both to find the solids that stand
        // still: 100 colliders with 5 bodies and 60 triggers leave 35.
        ++census.colliders;
        census.triggers += collider->isTrigger();
    }
    return census;
}

/// The same frames played `Passes` times: each frame's cost is the least that it took, which is its own cost with the
/// least interference from the rest of the machine.
constexpr int Passes = 5;

// Takes its own copy to sort, because the callers' lists are in frame order and must stay so. Of
// 3000 costs, 99 percent picks index 2970, the 30th slowest. The list must not be empty, and
// `percent` must be below 100.
double Percentile(std::vector<double> costs, int percent) {
    std::ranges::sort(costs);
    return costs[costs.size() * percent / 100];
}

/// One frame of the finished, fully staffed shop, left alone until `range` money lies uncollected. Every frame counts,
/// the saving ones (every 60th) included; they are also given apart. The spread is given both of the frames' least
/// costs and of each pass alone (`single_p99_vs_median_*`: the best and the worst of the passes), which keeps the
/// spikes of its own pass.
void ShopFrame(benchmark::State& state) {
    // Known before the loop starts because the benchmark is registered with a fixed number of
    // iterations; the lists below are sized by it and indexed by frame.
    const auto iterations = static_cast<std::size_t>(state.max_iterations);
    std::vector<double> least(iterations, std::numeric_limits<double>::infinity());
    std::vector<std::vector<double>> passes(Passes, std::vector<double>(iterations));
    int pass = 0;
    std::vector<std::size_t> made;
    made.reserve(iterations);
    std::vector<long> lyingAfter;
    std::vector<bool> isSaving(iterations);
    const auto measure = [&](Runtime& runtime, std::size_t frame, bool isTimed) {
        // The count is read before the step, so the frame about to run is one further: at 59 the
        // next is frame 60, which saves.
        isSaving[frame] = (Time::frameCount() + 1) % 60 == 0;
        const std::size_t before = AllocationCount();
        const double start = ThreadMicroseconds();
        runtime.Step(FrameSeconds);
        const double cost = ThreadMicroseconds() - start;
        passes[pass][frame] = cost;
        // Compares the same frame number across the passes, which makes sense only because each
        // pass starts from the same save with the same seed.
        least[frame] = std::min(least[frame], cost);
        if (isTimed) made.push_back(AllocationCount() - before);
    };
    // Runs all passes but the last, untimed by the benchmark library. `pass` is left at 4
    // afterwards, so the frames of the timed loop go into the last row of `passes`.
    for (; pass < Passes - 1; ++pass) {
        const Testing::TemporaryFolder data;
        const auto game = OpenShop(data, state.range(0));
        for (std::size_t frame = 0; frame < iterations; ++frame) measure(game->runtime(), frame, false);
        lyingAfter.push_back(LyingMoney());
    }

    const Testing::TemporaryFolder data;
    const auto game = OpenShop(data, state.range(0));
    // Taken before the timed frames, in the shop whose frames the benchmark library also times.
    const Census census = Census::Take();
    std::size_t frame = 0;
    for (auto _ : state) measure(game->runtime(), frame++, true);
    lyingAfter.push_back(LyingMoney());

    std::vector<double> unsaved;
    std::vector<double> saving;
    // Splits the least costs by frame number, so this must read `least` in its original order.
    for (std::size_t each = 0; each < iterations; ++each) (isSaving[each] ? saving : unsaved).push_back(least[each]);
    std::ranges::sort(made);
    auto& drawing = Shared<Graphics>();
    // Draws one picture, after the timing, so that the drawing statistics below have something to
    // report.
    drawing.Capture();
    const double median = Percentile(least, 50);
    measuredShops[state.range(0)] = {census, median};
    state.counters["median_us"] = median;
    state.counters["p99_us"] = Percentile(least, 99);
    state.counters["p99_vs_median"] = Percentile(least, 99) / median;
    std::vector<double> singleSpreads;
    for (const std::vector<double>& costs : passes)
        singleSpreads.push_back(Percentile(costs, 99) / Percentile(costs, 50));
    state.counters["single_p99_vs_median_best"] = std::ranges::min(singleSpreads);
    state.counters["single_p99_vs_median_worst"] = std::ranges::max(singleSpreads);
    state.counters["slowest_us"] = std::ranges::max(least);
    state.counters["p99_unsaved_us"] = Percentile(unsaved, 99);
    state.counters["saving_median_us"] = Percentile(saving, 50);
    state.counters["median_allocations"] = static_cast<double>(made[made.size() / 2]);
    state.counters["lying_money"] = static_cast<double>(LyingMoney());
    // Whether every pass ended with the same money lying: if not, the passes played different frames.
    state.counters["passes_agree"] = std::ranges::all_of(lyingAfter, [&](long each) { return each == lyingAfter[0]; });
    state.counters["agents"] = census.agents;
    state.counters["bodies"] = census.bodies;
    state.counters["triggers"] = census.triggers;
    state.counters["colliders"] = census.colliders;
    state.counters["draw_calls"] = drawing.stats().drawCalls;
    state.counters["triangles"] = drawing.stats().triangles;
    state.counters["resident_MiB"] = static_cast<double>(ResidentMiB());
}
// Any 3000 frames in a row hold exactly 50 saving ones, enough for a median of their own.
BENCHMARK(ShopFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// A flat 40 x 40 floor for DetourCrowd, baked by Recast.
struct BareFloor {
    // Owned: the constructor allocates it and the destructor frees it.
    dtNavMesh* mesh = nullptr;
    BareFloor() {
        const float vertices[] = {-20, 0, -20, 20, 0, -20, 20, 0, 20, -20, 0, 20};
        const int triangles[] = {0, 2, 1, 0, 3, 2};
        rcConfig config{};
        config.cs = 0.2f;
        config.ch = 0.1f;
        config.walkableSlopeAngle = 45;
        // Recast counts these in cells, while the Detour parameters further down are in world
        // units, and the two must agree: 18 * 0.1 = 1.8 high, 2 * 0.1 = 0.2 to climb, 2 * 0.2 =
        // 0.4 in radius. A change to `cs` or `ch` changes them all.
        config.walkableHeight = 18;
        config.walkableClimb = 2;
        config.walkableRadius = 2;
        config.maxEdgeLen = 60;
        config.maxSimplificationError = 1.3f;
        config.minRegionArea = 8;
        config.mergeRegionArea = 400;
        config.maxVertsPerPoly = 6;
        config.detailSampleDist = 1.2f;
        config.detailSampleMaxError = 0.1f;
        rcCalcBounds(vertices, 4, config.bmin, config.bmax);
        // The floor is flat, so its own bounds have no height; the raised top gives the
        // heightfield ten cells of 0.1.
        config.bmax[1] = 1;
        // 40 units at 0.2 a cell make a grid of 200 x 200.
        rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
        rcContext context(false);
        rcHeightfield* field = rcAllocHeightfield();
        rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                            config.ch);
        // Marked walkable by hand, as both triangles are level, so no slope test is run and the
        // slope angle set above plays no part.
        unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
        rcRasterizeTriangles(&context, vertices, 4, triangles, areas, 2, *field);
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact);
        // Takes two cells, 0.4 units, off the floor's rim, so that the centre of an agent keeps
        // its distance from the edge.
        rcErodeWalkableArea(&context, config.walkableRadius, *compact);
        rcBuildDistanceField(&context, *compact);
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea);
        rcContourSet* contours = rcAllocContourSet();
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours);
        rcPolyMesh* polygons = rcAllocPolyMesh();
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons);
        rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
        // Recast leaves the flags to the caller. Detour's default filter passes only polygons that
        // have at least one flag set, so with 0 no query would find the floor.
        for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = 1;

        dtNavMeshCreateParams parameters{};
        parameters.verts = polygons->verts;
        parameters.vertCount = polygons->nverts;
        parameters.polys = polygons->polys;
        parameters.polyAreas = polygons->areas;
        parameters.polyFlags = polygons->flags;
        parameters.polyCount = polygons->npolys;
        parameters.nvp = polygons->nvp;
        parameters.detailMeshes = detail->meshes;
        parameters.detailVerts = detail->verts;
        parameters.detailVertsCount = detail->nverts;
        parameters.detailTris = detail->tris;
        parameters.detailTriCount = detail->ntris;
        parameters.walkableHeight = 1.8f;
        parameters.walkableRadius = 0.4f;
        parameters.walkableClimb = 0.2f;
        rcVcopy(parameters.bmin, polygons->bmin);
        rcVcopy(parameters.bmax, polygons->bmax);
        parameters.cs = config.cs;
        parameters.ch = config.ch;
        parameters.buildBvTree = true;
        unsigned char* bytes = nullptr;
        int size = 0;
        dtCreateNavMeshData(&parameters, &bytes, &size);
        mesh = dtAllocNavMesh();
        // The flag hands `bytes` over to the mesh, which frees them together with itself; they
        // must not be freed here.
        mesh->init(bytes, size, DT_TILE_FREE_DATA);
        // The working data can go now, since `dtCreateNavMeshData` has packed what the mesh needs
        // into `bytes`.
        rcFreeHeightField(field);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
    ~BareFloor() { dtFreeNavMesh(mesh); }
};

/// Bullet and DetourCrowd alone, stepping as many agents, loose bodies and triggers as a shop has, at the shop's pace:
/// a physics step of 0.02 s and a crowd update every frame. The same frames on every pass: the generator is seeded.
class BareWorld {
public:
    explicit BareWorld(const Census& census)
        : _census(census), _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
        _shapes.push_back(std::make_unique<btBoxShape>(btVector3(20, 0.5f, 20)));
        // Half a unit thick on either side of y = -0.5, so the top of the floor lies at 0.
        _world.addCollisionObject(Add(std::make_unique<btCollisionObject>(), _shapes.back().get(), {0, -0.5f, 0}));
        _shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.25f, 0.04f, 0.14f)));
        // One shape serves all loose bodies and standing solids. The pointer stays good while
        // `_shapes` grows, as the vector moves only its owning pointers.
        btCollisionShape* bill = _shapes.back().get();
        btVector3 inertia;
        bill->calculateLocalInertia(0.1f, inertia);
        for (int i = 0; i < census.bodies; ++i) {
            auto body = std::make_unique<btRigidBody>(0.1f, nullptr, bill, inertia);
            // `Add` takes the body over as a plain collision object, but the world needs it as a
            // rigid body to give it gravity and move it, so the typed pointer is kept.
            btRigidBody* raw = body.get();
            // Twenty to a row, twenty rows to a layer. Body 457 lies at x = 17 * 0.6 - 6 = 4.2, y
            // = 0.05 + 0.1 = 0.15 and z = 2 * 0.4 - 4 = -3.2. Layers are 0.1 apart and a bill is
            // 0.08 thick, so they start without touching.
            Add(std::move(body), bill, {i % 20 * 0.6f - 6, 0.05f + i / 400 * 0.1f, i / 20 % 20 * 0.4f - 4});
            _world.addRigidBody(raw);
        }
        // The other solids stand still: walls, furniture, stacked items.
        for (int i = census.bodies + census.triggers; i < census.colliders; ++i) {
            _world.addCollisionObject(Add(std::make_unique<btCollisionObject>(), bill,
                                          {i % 30 * 0.6f - 9, 0.04f + i / 900 * 0.1f, i / 30 % 30 * 0.4f + 8}));
        }
        _shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 0.5f, 1)));
        for (int i = 0; i < census.triggers; ++i) {
            auto trigger = std::make_unique<btCollisionObject>();
            trigger->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            _world.addCollisionObject(
                Add(std::move(trigger), _shapes.back().get(), {i % 10 * 3.5f - 16, 0.5f, i / 10 * 3.5f - 16}));
        }
        // The 1.2 is the length between the centres of the caps; with a radius of 0.3 at both ends
        // the capsule is 1.8 tall, and a centre at 0.9 stands it on the floor.
        _shapes.push_back(std::make_unique<btCapsuleShape>(0.3f, 1.2f));
        for (int i = 0; i < census.agents; ++i) {
            auto walker = std::make_unique<btCollisionObject>();
            walker->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            _walkers.push_back(Add(std::move(walker), _shapes.back().get(), {0, 0.9f, 0}));
            _world.addCollisionObject(_walkers.back());
        }

        _crowd = dtAllocCrowd();
        // Room for at least one agent, so that a census without agents still gives a valid crowd.
        // The mesh has to exist by now, which holds because `_floor` is built before the
        // constructor's body runs.
        _crowd->init(std::max(census.agents, 1), 0.4f, _floor.mesh);
        for (int i = 0; i < census.agents; ++i) {
            dtCrowdAgentParams parameters{};
            parameters.radius = 0.3f;
            parameters.height = 1.7f;
            parameters.maxAcceleration = 8;
            parameters.maxSpeed = 3;
            parameters.collisionQueryRange = 3;
            parameters.pathOptimizationRange = 10;
            parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            const float start[3] = {Random(), 0, Random()};
            _crowd->addAgent(start, &parameters);
            // A new crowd fills its slots in order, so agent i has index i, the same as its
            // capsule in `_walkers`.
            SendSomewhere(i);
        }
        // Ten seconds of frames, so that the bodies can settle and the agents spread out before a
        // caller times anything.
        for (int i = 0; i < 600; ++i) Frame();
    }
    BareWorld(const BareWorld&) = delete;
    ~BareWorld() {
        dtFreeCrowd(_crowd);
        // The objects are destroyed before the world, being declared after it, so they have to
        // leave it first or it would keep pointers to freed memory.
        for (auto& object : _objects) _world.removeCollisionObject(object.get());
    }

    void Frame() {
        _time += FrameSeconds;
        _crowd->update(FrameSeconds, nullptr);
        for (int i = 0; i < _census.agents; ++i) {
            const dtCrowdAgent* agent = _crowd->getAgent(i);
            // Agents steer in the crowd alone; their capsules are then put where the crowd moved
            // them, before the physics steps.
            _walkers[i]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), {agent->npos[0], 0.9f, agent->npos[2]}));
            // The distance is squared, so 1 also means one unit. The agent gets its next goal just
            // before arriving and does not stop.
            if (dtVdistSqr(agent->npos, agent->targetPos) < 1) SendSomewhere(i);
        }
        // Catches up in whole steps of 0.02 s: the first frame, at 0.0167, makes none, the second,
        // at 0.0333, one, and on average five steps fall on six frames. The 0 turns off Bullet's
        // own substeps, so each call advances exactly the time given.
        for (; _physicsTime + 0.02 <= _time; _physicsTime += 0.02) _world.stepSimulation(0.02f, 0);
    }

private:
    // Takes ownership and returns a plain pointer that stays valid as `_objects` grows. It does
    // not put the object into the world; the caller does, by the call that suits its kind.
    btCollisionObject* Add(std::unique_ptr<btCollisionObject> object, btCollisionShape* shape, const btVector3& at) {
        object->setCollisionShape(shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        _objects.push_back(std::move(object));
        return _objects.back().get();
    }
    float Random() {
        _seed = _seed * 6364136223846793005ull + 1442695040888963407ull;
        // The upper 24 bits, which a float holds exactly, become a fraction from 0 to just under 1
        // and then a coordinate from -18 to 18, inside the floor's 20. A fraction of 0.5 gives 0.
        return static_cast<float>(_seed >> 40) / static_cast<float>(1 << 24) * 36 - 18;
    }
    void SendSomewhere(int agent) {
        const float target[3] = {Random(), 0, Random()};
        const float extents[3] = {2, 4, 2};
        dtPolyRef polygon = 0;
        float nearest[3];
        // A move target needs a polygon as well as a point, so the random point is first matched
        // to the mesh, searching 2 units sideways and 4 up and down.
        _crowd->getNavMeshQuery()->findNearestPoly(target, extents, &_filter, &polygon, nearest);
        _crowd->requestMoveTarget(agent, polygon, nearest);
    }

    Census _census;
    // These four come before `_world`, which keeps pointers to them: they are built earlier and
    // destroyed later than it.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    // Borrowed from `_objects`, in the order of the crowd's agents.
    std::vector<btCollisionObject*> _walkers;
    BareFloor _floor;
    dtCrowd* _crowd = nullptr;
    dtQueryFilter _filter;
    std::uint64_t _seed = 1;
    double _physicsTime = 0;
    double _time = 0;
};

/// The bare libraries stepping the census of the shop that `ShopFrame` measured with the same argument (or, when that
/// did not run, of the same shop opened here), timed as that shop is: each frame the least of five passes.
void BareLibraries(benchmark::State& state) {
    const long lying = state.range(0);
    if (!measuredShops.contains(lying)) {
        const Testing::TemporaryFolder data;
        // This shop closes at the end of the block, so none is running while the bare world is
        // timed.
        const auto game = OpenShop(data, lying);
        measuredShops[lying] = {Census::Take(), 0};
    }
    const Measured& shop = measuredShops[lying];
    const auto iterations = static_cast<std::size_t>(state.max_iterations);
    std::vector<double> least(iterations, std::numeric_limits<double>::infinity());
    const auto measure = [&](BareWorld& world, std::size_t frame) {
        const double start = ThreadMicroseconds();
        world.Frame();
        least[frame] = std::min(least[frame], ThreadMicroseconds() - start);
    };
    // Starts at 1 because the timed loop below makes the fifth pass. Each pass builds a new world,
    // whose constructor has its warm-up behind it before the first measured frame.
    for (int pass = 1; pass < Passes; ++pass) {
        BareWorld world(shop.census);
        for (std::size_t frame = 0; frame < iterations; ++frame) measure(world, frame);
    }
    BareWorld world(shop.census);
    std::size_t frame = 0;
    for (auto _ : state) measure(world, frame++);

    const double median = Percentile(least, 50);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = Percentile(least, 99);
    // How many times the bare libraries' frame the shop's takes: medians of 900 and 300 would give
    // 3.
    if (shop.medianMicroseconds > 0) state.counters["shop_vs_bare"] = shop.medianMicroseconds / median;
    state.counters["agents"] = shop.census.agents;
    state.counters["bodies"] = shop.census.bodies;
    state.counters["triggers"] = shop.census.triggers;
    state.counters["colliders"] = shop.census.colliders;
}
// Same arguments as `ShopFrame` and registered after it, so in the usual order its results are
// already there.
BENCHMARK(BareLibraries)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// From an empty data folder to the end of the first frame, headless.
void Launch(benchmark::State& state) {
    for (auto _ : state) {
        // A new folder for each launch, so that none finds what an earlier one saved. It is
        // declared before the game and so outlives it.
        const Testing::TemporaryFolder data;
        App::Application game({.dataFolder = data.path(), .seed = 1, .isHeadless = true});
        game.Start();
        game.runtime().Step(FrameSeconds);
    }
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace Bench
