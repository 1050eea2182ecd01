#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/tile_baker.h"

namespace Engine {

/// A place where an agent can stand.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vector3 position;

    /// In double. The mesh lies half a millimetre above the floor, and a float would lose beside that the rounding
    /// error by which one tile's edge can miss the border that it shares with the next: then a point on that edge
    /// would be as good as the same point in the next tile, and a walk to it from there would run along the border
    /// and get nowhere.
    double DistanceTo(const Vector3& other) const { return glm::distance(glm::dvec3(position), glm::dvec3(other)); }
};

/// The walkable ground within an area, in tiles that can be baked again one by one.
class NavMesh {
public:
    /// Gives the solids that reach into a box.
    using SolidSource = std::function<std::vector<Solid>(const Bounds&)>;

    /// Throws when the settings make no sense or the area is too large for them.
    NavMesh(const BakeSettings& settings, const Bounds& area, SolidSource source);

    /// Notes that the solids within the box have changed.
    void Invalidate(const Bounds& box);
    bool isStale() const { return !_staleTiles.empty(); }
    /// Bakes the stale tiles. Their polygons, and paths over them, are void afterwards.
    void Refresh();

    /// The nearest point of each polygon within the distance.
    std::vector<NavPoint> PointsNear(const Vector3& position, float maxDistance) const;
    /// The point nearest to `position` of all that can be walked to from `start`.
    NavPoint NearestReachable(const NavPoint& start, const Vector3& position) const;
    /// Fills `path` with the polygons to cross and returns their number. A path that does not fit is cut short.
    int FindPath(const NavPoint& from, const NavPoint& to, std::span<dtPolyRef> path) const;
    /// Where a walk over those polygons turns, after `from`; the last is its end.
    std::vector<Vector3> Corners(const Vector3& from, const Vector3& to, std::span<const dtPolyRef> path) const;
    float PathLength(const Vector3& from, const Vector3& to, std::span<const dtPolyRef> path) const;

    dtNavMesh& detour() { return _mesh; }
    dtNavMeshQuery& query() { return _query; }
    const dtQueryFilter& filter() const { return _filter; }

private:
    Vector2Int TileAt(const Vector3& position) const;
    void BakeTile(Vector2Int tile);
    void LabelIslands();
    /// Gives the part of `corners` that it has filled, `from` included.
    std::span<const Vector3> FillCorners(const Vector3& from, const Vector3& to, std::span<const dtPolyRef> path,
                                         std::span<Vector3> corners) const;
    int IslandOf(dtPolyRef polygon) const;
    template <class Visit>
    void ForEachPointNear(const Vector3& position, float maxDistance, Visit visit) const;

    TileBaker _baker;
    Bounds _area;
    SolidSource _source;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<Vector2Int> _staleTiles;
    /// By tile, then polygon. Polygons that are connected share a number.
    std::vector<std::vector<int>> _islands;
};

} // namespace Engine
