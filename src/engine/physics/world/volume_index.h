#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/world/volume.h"

class btDbvt;
struct btDbvtNode;

namespace Engine {

/// Finds volumes by place. It is a tree of boxes in all three dimensions, so that the items of a tall stack are apart
/// however many share one spot on the floor. Its answers depend on the order of changes alone, never on an address.
class VolumeIndex {
public:
    VolumeIndex();
    VolumeIndex(const VolumeIndex&) = delete;
    ~VolumeIndex();

    /// Files the volume under its present bounds. One with an empty shape is left out.
    void Update(Volume& volume);
    void Remove(Volume& volume);

    /// The volumes whose bounds meet the box. The answer lasts until the next call.
    std::span<Volume* const> Find(const Bounds& box);

private:
    std::unique_ptr<btDbvt> _tree;
    std::vector<Volume*> _found;
    /// The walk's own stack, kept so that a query allocates nothing.
    std::vector<const btDbvtNode*> _path;
};

inline Bounds Grown(const Bounds& box, float margin) { return {box.center, box.size + 2 * margin}; }

/// The space that a box passes through on a move.
inline Bounds Swept(const Bounds& box, const Vector3& move) {
    return {box.center + move / 2.0f, box.size + glm::abs(move)};
}

} // namespace Engine
