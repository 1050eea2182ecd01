#include "engine/physics/world/volume_index.h"

#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {
namespace {

btDbvtVolume BoxOf(const Bounds& box) {
    const Vector3 min = box.min();
    const Vector3 max = box.max();
    return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
}

/// A volume that moves within its box and this much around it stays where it is filed.
constexpr float Slack = 0.05f;

btDbvtNode* NodeOf(const Volume& volume) { return static_cast<btDbvtNode*>(volume.leaf); }

int LayerOf(const Volume& volume) { return volume.layerBit ? std::countr_zero(volume.layerBit) : 0; }

} // namespace

VolumeIndex::VolumeIndex() = default;

VolumeIndex::~VolumeIndex() = default;

void VolumeIndex::Update(Volume& volume) {
    if (volume.shape.isEmpty()) {
        Remove(volume);
        return;
    }
    if (volume.leaf && volume.indexLayer != LayerOf(volume)) Remove(volume);
    btDbvtVolume box = BoxOf(volume.shape.bounds());
    if (!volume.leaf) {
        volume.indexLayer = LayerOf(volume);
        auto& tree = _trees[volume.indexLayer];
        if (!tree) tree = std::make_unique<btDbvt>();
        volume.leaf = tree->insert(box, &volume);
    } else {
        _trees[volume.indexLayer]->update(NodeOf(volume), box, Slack);
    }
}

void VolumeIndex::Remove(Volume& volume) {
    if (volume.leaf) _trees[volume.indexLayer]->remove(NodeOf(volume));
    volume.leaf = nullptr;
}

std::span<Volume* const> VolumeIndex::Find(const Bounds& box, std::uint32_t layers) {
    _found.clear();
    const btDbvtVolume query = BoxOf(box);
    for (; layers != 0; layers &= layers - 1) {
        const auto& tree = _trees[std::countr_zero(layers)];
        if (!tree || !tree->m_root) continue;
        // Children are walked in the order of the tree, the first child first.
        _path.clear();
        _path.push_back(tree->m_root);
        while (!_path.empty()) {
            const btDbvtNode* node = _path.back();
            _path.pop_back();
            if (!Intersect(node->volume, query)) continue;
            if (node->isinternal()) {
                _path.push_back(node->childs[1]);
                _path.push_back(node->childs[0]);
            } else {
                auto* volume = static_cast<Volume*>(node->data);
                if (volume->shape.bounds().Intersects(box)) _found.push_back(volume);
            }
        }
    }
    return _found;
}

} // namespace Engine
