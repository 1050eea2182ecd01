/*
 * Sorts surfaces by footprint, then sends each group with one mesh and look either straight to an
 * instanced draw or to a merger's `wanted` list. The mergers are drawn after all groups, once
 * their lists are complete. They persist between calls, so a merged geometry is rebuilt only when
 * its list of meshes and matrices differs from the last one built.
 */
#include "engine/graphics/batcher.h"

#include <algorithm>

namespace Engine {
namespace {

float Footprint(const Surface* surface) { return surface->mesh->bounds.size.x * surface->mesh->bounds.size.z; }

bool CanMerge(const Surface* surface) { return surface->color == Colors::White; }

} // namespace

void Batcher::Batch(std::span<const Surface*> surfaces, std::vector<Draw>& draws, std::vector<Instance>& instances) {
    // `wanted` still holds the previous call's list here, so this drops the mergers which that
    // call left unused. Clearing first would drop them all, with their geometry.
    std::erase_if(_mergers, [](const Merger& merger) { return merger.wanted.empty(); });
    for (Merger& merger : _mergers) merger.wanted.clear();

    // Small things go first: they tend to cover large ones, whose hidden pixels are then never shaded.
    std::ranges::stable_sort(surfaces, {}, Footprint);
    for (auto first = surfaces.begin(); first != surfaces.end();) {
        const Surface& model = **first;
        const auto sameSize = std::ranges::upper_bound(first, surfaces.end(), Footprint(&model), {}, Footprint);
        // Partitioning only within the run of equal footprints keeps the whole span sorted by
        // size.
        const auto others = std::stable_partition(first + 1, sameSize, [&](const Surface* surface) {
            return surface->mesh == model.mesh && surface->look == model.look;
        });
        const std::span copies(first, others);
        first = others;

        // A merged draw has one instance for all its members, so a tinted surface would lose its
        // color: three copies with one tinted are instanced instead.
        if (std::ssize(copies) < LeastInstances && std::ranges::all_of(copies, CanMerge)) {
            for (const Surface* copy : copies) MergerOf(*copy).wanted.push_back(copy);
            continue;
        }
        // The draw takes `instances.size()` as its first index, so it must be added before its
        // instances.
        draws.push_back({&(model.mesh->*_geometry), model.look, uint32_t(instances.size()), uint32_t(copies.size())});
        for (const Surface* copy : copies) instances.push_back(copy->instance());
    }

    for (const bool isStill : {false, true}) {
        for (Merger& merger : _mergers) {
            if (merger.isStill != isStill || merger.wanted.empty()) continue;
            const Surface& only = *merger.wanted.front();
            // A lone surface is drawn from its own mesh with its own look, mirroring included, and
            // costs no rebuild.
            const bool isAlone = merger.wanted.size() == 1;
            if (!isAlone) Refresh(merger);
            const Geometry& geometry = isAlone ? only.mesh->*_geometry : merger.geometry;
            draws.push_back({&geometry, isAlone ? only.look : merger.look, uint32_t(instances.size()), 1});
            instances.push_back(isAlone ? only.instance() : Surface{}.instance());
        }
    }
}

Batcher::Merger& Batcher::MergerOf(const Surface& surface) {
    // Merging rewinds mirrored triangles.
    Look look = surface.look;
    look.isMirrored = false;
    for (Merger& merger : _mergers) {
        if (merger.isStill == surface.isStill && merger.look == look) return merger;
    }
    return _mergers.emplace_back(Merger{look, surface.isStill});
}

void Batcher::Refresh(Merger& merger) const {
    const auto isSame = [](const Surface* surface, const Member& member) {
        return surface->mesh == member.mesh.get() && surface->matrix == member.matrix;
    };
    // Order counts: the same surfaces in another order are merged again.
    if (std::ranges::equal(merger.wanted, merger.members, isSame)) return;

    merger.members.clear();
    merger.geometry.Clear();
    for (const Surface* surface : merger.wanted) {
        // Sharing ownership keeps the mesh's address from being reused, which would let a new mesh
        // pass for the old one in the comparison above.
        merger.members.push_back({surface->mesh->shared_from_this(), surface->matrix});
        merger.geometry.Append(surface->mesh->*_geometry, surface->matrix);
    }
}

} // namespace Engine
