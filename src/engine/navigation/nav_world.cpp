/*
 * Runs navigation once a frame and finds the place on a mesh for whoever needs one. Scenery
 * changes only mark tiles as stale; CatchUp bakes them at intervals and then unsettles the agents
 * and obstacles, whose polygons may be gone. Step then settles agents, feeds the obstacles to the
 * crowds, moves the crowds and lets the agents follow their walkers. Surfaces, agents and
 * obstacles are held as plain pointers, so they must be removed before they die.
 */
#include "engine/navigation/nav_world.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/physics/world/physics_world.h"

namespace Engine {
namespace {

constexpr float BakeInterval = 0.25f;
/// An agent this near to the mesh is on it; one farther than the range is off it.
constexpr float OnMeshDistance = 0.1f;
constexpr float FootingRange = 5;
/// A step up or down counts as this many sideways, so that nobody is put on a table.
constexpr float HeightWeight = 6;

// The ray runs level, 0.3 above the target, so that the floor there does not count as a wall.
// Bodies and agents in between do not count either.
bool IsWalledOff(const Vector3& from, const Vector3& to) {
    const Vector3 way = Math::Flattened(to - from);
    const Ray ray{{from.x, to.y + 0.3f, from.z}, way};
    return std::ranges::any_of(Physics::RaycastAll(ray, glm::length(way)),
                               [](const RaycastHit& hit) { return hit.collider->volume().isScenery(); });
}

} // namespace

NavWorld::NavWorld() {
    Runtime::Current().At(FrameStep::Agents, [this] { Step(); });
    _sceneryWatch = Shared<PhysicsWorld>().onSceneryChanged.Add(
        [this](const Collider& collider, const Bounds& bounds) { NoteChange(collider, bounds); });
}

NavWorld::~NavWorld() { Shared<PhysicsWorld>().onSceneryChanged.Remove(_sceneryWatch); }

void NavWorld::Add(NavSurface& surface) {
    _surfaces.push_back(&surface);
    UnsettleAgents();
}

// The surface must still have its ground here, as leaving removes walkers from its crowd. Agents
// keep their destination and search again at the next Settle.
void NavWorld::Remove(NavSurface& surface) {
    std::erase(_surfaces, &surface);
    for (NavAgent* agent : _agents) {
        if (agent->_ground == surface.ground()) agent->Leave();
    }
    for (NavObstacle* obstacle : _obstacles) {
        if (obstacle->_ground == surface.ground()) obstacle->Leave();
    }
}

// Ground and slot are kept, so an agent that finds itself on the same mesh is placed again instead
// of added.
void NavWorld::UnsettleAgents() {
    for (NavAgent* agent : _agents) agent->_settledAt.reset();
    for (NavObstacle* obstacle : _obstacles) obstacle->_lastPosition.reset();
}

void NavWorld::NoteChange(const Collider& collider, const Bounds& bounds) {
    for (const NavSurface* surface : _surfaces) {
        if (surface->Heeds(collider)) surface->ground()->mesh.Invalidate(bounds);
    }
}

void NavWorld::CatchUp() {
    // A change that comes 0.1 seconds after a bake waits another 0.15. The check stands before the
    // loop, so all stale surfaces are baked in one go.
    if (_surfaces.empty() || _untilNextBake > 0) return;
    Shared<PhysicsWorld>().Refresh();
    for (const NavSurface* surface : _surfaces) {
        NavMesh& mesh = surface->ground()->mesh;
        if (!mesh.isStale()) continue;
        mesh.Refresh();
        UnsettleAgents();
        _untilNextBake = BakeInterval;
    }
}

std::vector<NavWorld::Place> NavWorld::PlacesNear(const Vector3& position, float maxDistance) const {
    std::vector<Place> places;
    for (const NavSurface* surface : _surfaces) {
        NavGround* ground = surface->ground();
        for (const NavPoint& point : ground->mesh.PointsNear(position, maxDistance)) places.push_back({ground, point});
    }
    std::ranges::stable_sort(places, {}, [&](const Place& place) { return place.point.DistanceTo(position); });
    return places;
}

std::optional<NavWorld::Place> NavWorld::FindFooting(const Vector3& position) const {
    if (const auto underfoot = PlacesNear(position, OnMeshDistance); !underfoot.empty()) return underfoot.front();
    auto places = PlacesNear(position, FootingRange);
    if (places.empty()) return {};
    // From a spot on the floor, ground 2 away sideways counts as 2, while a table top 0.5 above
    // counts as 3 and loses.
    std::ranges::stable_sort(places, {}, [&](const Place& place) {
        return glm::length((place.point.position - position) * Vector3(1, HeightWeight, 1));
    });
    // Takes the best place on about the same level as the first that no wall cuts off; if walls
    // cut off all of them, the first will do.
    const auto open = std::ranges::find_if(places, [&](const Place& place) {
        return std::abs(place.point.position.y - places.front().point.position.y) < 0.5f &&
               !IsWalledOff(position, place.point.position);
    });
    return open != places.end() ? *open : places.front();
}

void NavWorld::Step() {
    const float seconds = Time::deltaTime();
    _untilNextBake -= seconds;
    CatchUp();
    for (NavAgent* agent : _agents) agent->Settle();
    // Agents are settled even while time stands still, so one that was moved still gets its place.
    if (seconds <= 0) return;
    // Obstacles go first so that walkers steer by where these are now, and agents last to pick up
    // the result.
    for (NavObstacle* obstacle : _obstacles) obstacle->Follow(seconds);
    for (const NavSurface* surface : _surfaces) surface->ground()->crowd.Step(seconds);
    for (NavAgent* agent : _agents) agent->Follow(seconds);
}

} // namespace Engine
