#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/navigation/crowd.h"

namespace Engine {

class Collider;
class NavAgent;
class NavObstacle;
class NavSurface;

/// A baked surface's mesh and those who walk on it.
struct NavGround {
    NavGround(const BakeSettings& settings, const Bounds& area, NavMesh::SolidSource source)
        : mesh(settings, area, std::move(source)) {}

    NavMesh mesh;
    Crowd crowd{mesh};
};

/// Keeps the meshes in step with the scenery, and moves the agents each frame.
class NavWorld {
public:
    struct Place {
        NavGround* ground;
        NavPoint point;
    };

    NavWorld();
    NavWorld(const NavWorld&) = delete;
    ~NavWorld();

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }
    void Add(NavObstacle& obstacle) { _obstacles.push_back(&obstacle); }
    void Remove(NavObstacle& obstacle) { std::erase(_obstacles, &obstacle); }

    /// Bakes what is due, so that a query does not find ground that has just been built on.
    void CatchUp();
    /// Nearest first.
    std::vector<Place> PlacesNear(const Vector3& position, float maxDistance) const;
    /// Where to put down an agent that stands at `position`: near, on its own level, and not through a wall.
    std::optional<Place> FindFooting(const Vector3& position) const;

private:
    void Step();
    void NoteChange(const Collider& collider, const Bounds& bounds);
    void UnsettleAgents();

    std::vector<NavSurface*> _surfaces;
    std::vector<NavAgent*> _agents;
    std::vector<NavObstacle*> _obstacles;
    /// Scenery that keeps changing, as a growing building does, is baked only this often.
    float _untilNextBake = 0;
    /// The physics world is older, so it outlives this.
    Subscription _sceneryWatch = Subscription::None;
};

} // namespace Engine
