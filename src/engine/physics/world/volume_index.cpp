#include "engine/physics/world/volume_index.h"

namespace Engine {
namespace {

b2AABB Footprint(const Bounds& box) {
    const Vector3 min = box.min();
    const Vector3 max = box.max();
    return {{min.x, min.z}, {max.x, max.z}};
}

struct Collector {
    bool QueryCallback(int leaf) {
        auto* volume = static_cast<Volume*>(tree.GetUserData(leaf));
        if (volume->shape.bounds().Intersects(box)) found.push_back(volume);
        return true;
    }

    const b2DynamicTree& tree;
    const Bounds& box;
    std::vector<Volume*>& found;
};

} // namespace

void VolumeIndex::Update(Volume& volume) {
    if (volume.shape.isEmpty()) {
        Remove(volume);
    } else if (volume.leaf < 0) {
        volume.leaf = _tree.CreateProxy(Footprint(volume.shape.bounds()), &volume);
    } else {
        _tree.MoveProxy(volume.leaf, Footprint(volume.shape.bounds()), {0, 0});
    }
}

void VolumeIndex::Remove(Volume& volume) {
    if (volume.leaf >= 0) _tree.DestroyProxy(volume.leaf);
    volume.leaf = -1;
}

std::span<Volume* const> VolumeIndex::Find(const Bounds& box) {
    _found.clear();
    Collector collector{_tree, box, _found};
    _tree.Query(&collector, Footprint(box));
    return _found;
}

} // namespace Engine
