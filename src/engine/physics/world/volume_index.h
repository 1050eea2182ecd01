#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/world/box_tree.h"
#include "engine/physics/world/volume.h"

namespace Engine {

/// Finds volumes by place and layer. Each layer has a tree of boxes in all three dimensions, so that the items of a
/// tall stack are apart however many share one spot on the floor, and a thousand bills lying on top of one another cost
/// nothing to a query that does not meet their layer. Its answers depend on the order of changes alone, never on an
/// address.
class VolumeIndex {
public:
    VolumeIndex() = default;
    VolumeIndex(const VolumeIndex&) = delete;

    /// Files the volume under its present bounds and layer. One with an empty shape is left out.
    void Update(Volume& volume);
    void Remove(Volume& volume);

    /// The volumes of those layers (bits) whose bounds meet the box, layer by layer. The answer lasts until the next
    /// call.
    std::span<Volume* const> Find(const Bounds& box, std::uint32_t layers = ~0u);

private:
    std::array<BoxTree, 32> _trees;
    std::vector<Volume*> _found;
};

inline Bounds Grown(const Bounds& box, float margin) { return {box.center, box.size + 2 * margin}; }

/// The space that a box passes through on a move.
inline Bounds Swept(const Bounds& box, const Vector3& move) {
    return {box.center + move / 2.0f, box.size + glm::abs(move)};
}

} // namespace Engine
