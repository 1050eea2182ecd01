/*
 * Builds a Detour mesh tile by tile and answers questions about it. Invalidate only collects stale
 * tiles; Refresh bakes them and then numbers the islands, the groups of polygons that are linked
 * to each other. NearestReachable compares those numbers instead of searching for a path to each
 * candidate. Polygon references come from the current bake, so one kept across a Refresh must not
 * be passed back in.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine {
namespace {

/// A polygon's reference has 22 bits for these two.
constexpr int MaxTiles = 1 << 13;
// Together the limits use 13 and 9 bits, which is all of the 22: to raise one, lower the other.
constexpr int MaxPolygonsPerTile = 1 << 9;
constexpr int MaxSearchNodes = 4096;
constexpr int MaxCorners = 64;
// Marks a polygon without a label yet; real islands count from 1.
constexpr int NoIsland = 0;

const BakeSettings& Checked(const BakeSettings& settings) {
    // A NaN fails both comparisons and is refused. The cell size is tested first, so the division
    // that follows cannot be by zero. With cells of 0.01 the radius may be 0.5 at most.
    const auto isWithin = [](float value, float min, float max) { return value >= min && value <= max; };
    if (isWithin(settings.cellSize, 0.01f, 10) && isWithin(settings.agentRadius / settings.cellSize, 0, 50) &&
        isWithin(settings.agentHeight, 0, 100) && isWithin(settings.stepHeight, 0, 100)) {
        return settings;
    }
    throw std::invalid_argument("its agent and cell sizes are out of range");
}

// Passes Detour's batches of polygons on to a callable. for_each_n copies the callable for each
// batch, so results must be kept through references, not inside it.
template <class Visit>
struct PolygonVisitor final : dtPolyQuery {
    explicit PolygonVisitor(Visit visitor) : visit(visitor) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit);
    }
    Visit visit;
};

} // namespace

NavMesh::NavMesh(const BakeSettings& settings, const Bounds& area, SolidSource source)
    : _baker(Checked(settings)), _area(area), _source(std::move(source)) {
    // The extra tile is for an area that does not start on a tile border: with tiles 10 wide, an
    // area from 5 to 25 has a size of two tiles but touches three.
    const Vector3 tiles = glm::ceil(area.size / _baker.tileWidth()) + 1.0f;
    // Written as a negation so that NaN is refused as well, before the product is turned into an
    // int.
    if (!(tiles.x * tiles.z <= MaxTiles)) throw std::invalid_argument("its area is too large for its cell size");
    const dtNavMeshParams params{
        {0, 0, 0}, _baker.tileWidth(), _baker.tileWidth(), Math::ToInt(tiles.x * tiles.z), MaxPolygonsPerTile};
    if (dtStatusFailed(_mesh.init(&params)) || dtStatusFailed(_query.init(&_mesh, MaxSearchNodes))) {
        throw std::invalid_argument("its area is unusable");
    }
    // The first bake takes the same way as later ones: the whole area is marked stale, then
    // refreshed.
    Invalidate(area);
    Refresh();
}

// Clamping to the area keeps boxes that stick out from naming tiles beyond it. The grid starts at
// the world's origin, so indices can be negative: with tiles 10 wide, -3 lies in tile -1, where
// cutting off the fraction would give 0.
Vector2Int NavMesh::TileAt(const Vector3& position) const {
    const Vector3 inside = _area.ClosestPoint(position) / _baker.tileWidth();
    return {Math::FloorToInt(inside.x), Math::FloorToInt(inside.z)};
}

void NavMesh::Invalidate(const Bounds& box) {
    // A tile is baked from solids up to the baker's reach beyond its border, so the box grows by
    // that much on each side. Its height is centred on the area because a change at any height
    // counts.
    const Bounds reach{{box.center.x, _area.center.y, box.center.z}, box.size + 2 * _baker.reach()};
    if (!reach.Intersects(_area)) return;
    const Vector2Int first = TileAt(reach.min());
    const Vector2Int last = TileAt(reach.max());
    for (Vector2Int tile = first; tile.y <= last.y; ++tile.y) {
        for (tile.x = first.x; tile.x <= last.x; ++tile.x) {
            if (std::ranges::find(_staleTiles, tile) == _staleTiles.end()) _staleTiles.push_back(tile);
        }
    }
}

void NavMesh::Refresh() {
    for (const Vector2Int& tile : _staleTiles) BakeTile(tile);
    _staleTiles.clear();
    // One new tile can join or split islands far beyond itself, so the whole mesh is labelled
    // again.
    LabelIslands();
}

void NavMesh::BakeTile(Vector2Int tile) {
    // Detour refuses a tile where one already stands, so the old one has to go first.
    if (const dtTileRef old = _mesh.getTileRefAt(tile.x, tile.y, 0)) _mesh.removeTile(old, nullptr, nullptr);
    const float width = _baker.tileWidth() + 2 * _baker.reach();
    const Vector3 center = Vector3(tile.x + 0.5f, 0, tile.y + 0.5f) * _baker.tileWidth();
    BakedTile baked = _baker.Bake(tile, _source({center, {width, 1e6f, width}}));
    // With DT_TILE_FREE_DATA the mesh owns the data, but only once addTile has succeeded; released
    // any earlier, it would leak on failure. Without data the place stays empty.
    if (baked.data && dtStatusSucceed(_mesh.addTile(baked.data.get(), baked.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        static_cast<void>(baked.data.release());
    }
}

void NavMesh::LabelIslands() {
    // Through the const reference the call finds Detour's public getTile; on _mesh itself it would
    // pick the private overload and not compile.
    const dtNavMesh& mesh = _mesh;
    _islands.resize(mesh.getMaxTiles());
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshHeader* header = mesh.getTile(i)->header;
        _islands[i].assign(header ? header->polyCount : 0, NoIsland);
    }
    int island = NoIsland;
    std::vector<dtPolyRef> open;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        for (unsigned first = 0; first < _islands[i].size(); ++first) {
            // The number also goes up for polygons that have a label already, which leaves gaps.
            // Only equality matters.
            ++island;
            open.push_back(mesh.getPolyRefBase(mesh.getTile(i)) | first);
            while (!open.empty()) {
                const dtPolyRef reference = open.back();
                open.pop_back();
                int& label = _islands[mesh.decodePolyIdTile(reference)][mesh.decodePolyIdPoly(reference)];
                // A polygon can be pushed by several neighbours before its turn comes; this check
                // also ends the walk around loops.
                if (label != NoIsland) continue;
                label = island;
                const dtMeshTile* tile = nullptr;
                const dtPoly* polygon = nullptr;
                mesh.getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
                for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                    open.push_back(tile->links[link].ref);
                }
            }
        }
    }
}

int NavMesh::IslandOf(dtPolyRef polygon) const {
    return _islands[_mesh.decodePolyIdTile(polygon)][_mesh.decodePolyIdPoly(polygon)];
}

template <class Visit>
void NavMesh::ForEachPointNear(const Vector3& position, float maxDistance, Visit visit) const {
    // An infinite distance is allowed, as the box is cut to the mesh below.
    if (!Math::IsFinite(position) || !(maxDistance >= 0)) return;
    // Detour walks every tile coordinate in the box, so keep the box to the mesh.
    const Vector3 slack(_baker.tileWidth(), 1e4f, _baker.tileWidth());
    const Bounds box = Bounds::FromMinMax(glm::max(position - maxDistance, _area.min() - slack),
                                          glm::min(position + maxDistance, _area.max() + slack));
    const Vector3 extents = box.extents();
    // A box that lies wholly beyond the mesh comes out inverted, with a negative extent.
    if (std::min({extents.x, extents.y, extents.z}) < 0) return;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        NavPoint point{polygon, {}};
        _query.closestPointOnPoly(polygon, &position.x, &point.position.x, nullptr);
        // Detour's query goes by boxes, so it also gives polygons that are too far away.
        if (glm::distance(position, point.position) <= maxDistance) visit(point);
    });
    _query.queryPolygons(&box.center.x, &extents.x, &_filter, &visitor);
}

std::vector<NavPoint> NavMesh::PointsNear(const Vector3& position, float maxDistance) const {
    std::vector<NavPoint> points;
    ForEachPointNear(position, maxDistance, [&](const NavPoint& point) { points.push_back(point); });
    return points;
}

NavPoint NavMesh::NearestReachable(const NavPoint& start, const Vector3& position) const {
    NavPoint nearest = start;
    double distance = start.DistanceTo(position);
    // Searches near the target first, and stops once the best point lies within the range, since
    // whatever was not visited is farther. If the start is 10 away and a reachable point 2.5, the
    // first round finds nothing, the second finds the point, and the third is not needed. Without
    // a better point the start itself is returned.
    for (const float range : {1.0f, 4.0f, Math::Infinity}) {
        ForEachPointNear(position, static_cast<float>(std::min<double>(range, distance)), [&](const NavPoint& point) {
            const double candidate = point.DistanceTo(position);
            if (candidate >= distance || IslandOf(point.polygon) != IslandOf(start.polygon)) return;
            nearest = point;
            distance = candidate;
        });
        if (distance <= range) break;
    }
    return nearest;
}

int NavMesh::FindPath(const NavPoint& from, const NavPoint& to, std::span<dtPolyRef> path) const {
    // Stays 0 when the search is refused, which callers see as an empty path.
    int count = 0;
    _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_filter, path.data(), &count,
                    static_cast<int>(path.size()));
    return count;
}

// The buffer must not be empty, and bounds how many corners are found.
std::span<const Vector3> NavMesh::FillCorners(const Vector3& from, const Vector3& to, std::span<const dtPolyRef> path,
                                              std::span<Vector3> corners) const {
    int count = 0;
    _query.findStraightPath(&from.x, &to.x, path.data(), static_cast<int>(path.size()), &corners[0].x, nullptr, nullptr,
                            &count, static_cast<int>(corners.size()));
    return corners.first(count);
}

std::vector<Vector3> NavMesh::Corners(const Vector3& from, const Vector3& to, std::span<const dtPolyRef> path) const {
    std::array<Vector3, MaxCorners> buffer;
    const auto corners = FillCorners(from, to, path, buffer);
    // The first corner is the start and is dropped. With no path, or a start equal to the end, the
    // target alone remains.
    return corners.size() < 2 ? std::vector{to} : std::vector(corners.begin() + 1, corners.end());
}

float NavMesh::PathLength(const Vector3& from, const Vector3& to, std::span<const dtPolyRef> path) const {
    std::array<Vector3, MaxCorners> buffer;
    float length = 0;
    Vector3 last = from;
    for (const Vector3& corner : FillCorners(from, to, path, buffer)) {
        length += glm::length(Math::Flattened(corner - last));
        last = corner;
    }
    // The last leg is zero when the corners reach the target. For a path that was cut short it
    // adds the straight line, and with no path that line is the whole length. Heights do not
    // count.
    return length + glm::length(Math::Flattened(to - last));
}

} // namespace Engine
