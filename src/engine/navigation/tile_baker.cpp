/*
 * Bakes one square of a navigation mesh from convex solids. Bake finds the tile's bounds and draws
 * the solids into one heightfield through AddSolid. Recast then filters, erodes, divides and
 * outlines it, and Pack turns the polygons into Detour's format. The field reaches past the tile
 * by a border, so that scenery just outside still shapes it. An empty BakedTile comes back both
 * when nothing can be stood on and when a step fails, so callers cannot tell the two apart.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace Engine {
namespace {

constexpr int TileCells = 48;
constexpr float CellHeight = 0.05f;
/// In cells: how far an outline may stray, and the least area worth keeping or leaving unmerged.
constexpr float MaxEdgeError = 1.1f;
constexpr int MinRegionArea = 16;
constexpr int MergeRegionArea = 400;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast fills in surfaces only, which would leave floor to stand on inside anything tall. So each solid is drawn
/// alone, and each of its columns is filled from bottom to top.
bool AddSolid(rcContext& context, const Solid& solid, float maxSlope, rcHeightfield& field) {
    std::vector<unsigned char> areas;
    for (size_t i = 0; i + 2 < solid.size(); i += 3) {
        // The normal's length is left in on both sides, which saves a division: at a slope limit
        // of 60 degrees, |y| must exceed half the length. Taking |y| makes the winding irrelevant.
        // A triangle without area compares 0 > 0 and so is not walkable.
        const Vector3 normal = glm::cross(solid[i + 1] - solid[i], solid[i + 2] - solid[i]);
        const bool isLevel = std::abs(normal.y) > glm::length(normal) * std::cos(maxSlope * Math::DegToRad);
        areas.push_back(isLevel ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    // The shell shares the field's size, origin and cell sizes, so its columns and span heights
    // carry over unchanged.
    rcHeightfield shell;
    if (!rcCreateHeightfield(&context, shell, field.width, field.height, field.bmin, field.bmax, field.cs, field.ch) ||
        !rcRasterizeTriangles(&context, &solid.front().x, areas.data(), static_cast<int>(areas.size()), shell)) {
        return false;
    }
    // Spans in a column are linked from low to high. Filling from the first to the last is right
    // only because a solid is convex and has no gaps. The filled span takes the area of the top
    // one, which is where feet would be.
    for (int cell = 0; cell < field.width * field.height; ++cell) {
        const rcSpan* bottom = shell.spans[cell];
        if (!bottom) continue;
        const rcSpan* top = bottom;
        while (top->next) top = top->next;
        if (!rcAddSpan(&context, field, cell % field.width, cell / field.width, bottom->smin, top->smax, top->area,
                       1)) {
            return false;
        }
    }
    return true;
}

BakedTile Pack(Vector2Int tile, const BakeSettings& settings, rcPolyMesh& mesh, rcPolyMeshDetail& detail) {
    // Detour's default query filter passes over polygons without flags, so each gets one.
    std::fill_n(mesh.flags, mesh.npolys, 1);
    // Recast lifts the detail mesh by a cell, which would make everyone hover.
    for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= CellHeight;

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;

    BakedTile baked;
    // Detour allocates the data and `baked` takes it over. On failure the pointer is null and the
    // tile stays empty.
    if (unsigned char* data = nullptr; dtCreateNavMeshData(&params, &data, &baked.size)) baked.data.reset(data);
    return baked;
}

} // namespace

// The bytes come from Detour's allocator, so they must go back through dtFree rather than delete.
void BakedTile::Free::operator()(unsigned char* bytes) const { dtFree(bytes); }

// Radius and height round up and the climb rounds down, so the mesh never promises more room than
// the agent has. The 0.01 absorbs float error: a radius of 0.5 with cells of 0.25 may divide to
// 2.0000001, and must give 2, not 3. The border exceeds the radius because erosion also eats
// inwards from the field's edge.
TileBaker::TileBaker(const BakeSettings& settings)
    : _settings(settings),
      _radius(Math::CeilToInt(settings.agentRadius / settings.cellSize - 0.01f)),
      _border(_radius + 3),
      _height(std::max(3, Math::CeilToInt(settings.agentHeight / CellHeight))),
      _climb(Math::FloorToInt(settings.stepHeight / CellHeight + 0.01f)) {}

float TileBaker::tileWidth() const { return TileCells * _settings.cellSize; }

float TileBaker::reach() const { return static_cast<float>(_border) * _settings.cellSize; }

BakedTile TileBaker::Bake(Vector2Int tile, std::span<const Solid> solids) const {
    // With cells of 0.25 and a border of 5, a tile is 12 wide and its reach is 1.25. Tile (1, 0)
    // then covers x from 10.75 to 25.25, which is the 58 cells counted below.
    Vector3 min = Vector3(tile.x, 0, tile.y) * tileWidth() - reach();
    Vector3 max = min + tileWidth() + 2 * reach();
    min.y = Math::Infinity;
    max.y = -Math::Infinity;
    for (const Solid& solid : solids) {
        for (const Vector3& corner : solid) {
            min.y = std::min(min.y, corner.y);
            max.y = std::max(max.y, corner.y);
        }
    }
    // Without a single corner the bounds are still inverted, and there is nothing to bake.
    if (min.y > max.y) return {};
    // Heights are rounded up to a cell; with cells set a hair high, a floor at a round height stays where it is.
    min.y = (std::floor(min.y / CellHeight) - 0.99f) * CellHeight;
    max.y += CellHeight;

    rcContext context(false);
    rcHeightfield field;
    const int cells = TileCells + 2 * _border;
    if (!rcCreateHeightfield(&context, field, cells, cells, &min.x, &max.x, _settings.cellSize, CellHeight)) return {};
    for (const Solid& solid : solids) {
        if (!solid.empty() && !AddSolid(context, solid, _settings.maxSlope, field)) return {};
    }
    // The order matters: this filter makes a low step walkable when the ground beside or under it
    // is, and the next one takes away spans without headroom. Swapped, this one could bring such
    // spans back.
    rcFilterLowHangingWalkableObstacles(&context, _climb, field);
    rcFilterWalkableLowHeightSpans(&context, _height, field);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what the one before it produced, and the chain stops at the first failure.
    // Erosion comes before the regions, so that outlines already keep the agent's radius from
    // walls. The border is left out of the regions, which lets neighbouring tiles meet at their
    // shared edge.
    const bool isBuilt = rcBuildCompactHeightfield(&context, _height, _climb, field, *open) &&
                         rcErodeWalkableArea(&context, _radius, *open) && rcBuildDistanceField(&context, *open) &&
                         rcBuildRegions(&context, *open, _border, MinRegionArea, MergeRegionArea) &&
                         rcBuildContours(&context, *open, MaxEdgeError, 0, *outlines) && outlines->nconts > 0 &&
                         rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh) &&
                         rcBuildPolyMeshDetail(&context, *mesh, *open, 8 * _settings.cellSize, CellHeight, *detail);
    return isBuilt ? Pack(tile, _settings, *mesh, *detail) : BakedTile();
}

} // namespace Engine
