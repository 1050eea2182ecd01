#pragma once

#include <span>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/world/volume.h"

namespace Engine {

/// Finds volumes by place. It is a tree over the ground plane, and Box2D's because that one stays balanced however
/// a pile is stacked up, and never orders anything by address.
class VolumeIndex {
public:
    /// Files the volume under its present bounds. One with an empty shape is left out.
    void Update(Volume& volume);
    void Remove(Volume& volume);

    /// The volumes whose bounds meet the box. The answer lasts until the next call.
    std::span<Volume* const> Find(const Bounds& box);

private:
    b2DynamicTree _tree;
    std::vector<Volume*> _found;
};

inline Bounds Grown(const Bounds& box, float margin) { return {box.center, box.size + 2 * margin}; }

/// The space that a box passes through on a move.
inline Bounds Swept(const Bounds& box, const Vector3& move) {
    return {box.center + move / 2.0f, box.size + glm::abs(move)};
}

} // namespace Engine
