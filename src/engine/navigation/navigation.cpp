/*
 * Answers point and path queries from the shared NavWorld's meshes. SamplePosition first lets due
 * bakes run, so it sees fresh ground; FindPath reads the meshes as they stand and stays on the one
 * ground under its start.
 */
#include "engine/navigation/navigation.h"

#include <array>

#include "engine/core/shared.h"
#include "engine/navigation/nav_world.h"

namespace Engine::Navigation {

std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance) {
    NavWorld& world = Shared<NavWorld>();
    world.CatchUp();
    const auto places = world.PlacesNear(position, maxDistance);
    return places.empty() ? std::nullopt : std::optional(places.front().point.position);
}

std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to) {
    const auto start = Shared<NavWorld>().FindFooting(from);
    if (!start) return {};
    const NavMesh& mesh = start->ground->mesh;
    const NavPoint end = mesh.NearestReachable(start->point, to);
    // A path holds at most 256 polygons; only the `count` filled in reach Corners.
    std::array<dtPolyRef, 256> polygons{};
    const int count = mesh.FindPath(start->point, end, polygons);
    return mesh.Corners(start->point.position, end.position, std::span(polygons).first(count));
}

} // namespace Engine::Navigation
