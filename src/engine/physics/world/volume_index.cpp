#include "engine/physics/world/volume_index.h"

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

} // namespace

VolumeIndex::VolumeIndex() : _tree(std::make_unique<btDbvt>()) {}

VolumeIndex::~VolumeIndex() = default;

void VolumeIndex::Update(Volume& volume) {
    if (volume.shape.isEmpty()) {
        Remove(volume);
        return;
    }
    btDbvtVolume box = BoxOf(volume.shape.bounds());
    if (!volume.leaf) {
        volume.leaf = _tree->insert(box, &volume);
    } else {
        _tree->update(NodeOf(volume), box, Slack);
    }
}

void VolumeIndex::Remove(Volume& volume) {
    if (volume.leaf) _tree->remove(NodeOf(volume));
    volume.leaf = nullptr;
}

std::span<Volume* const> VolumeIndex::Find(const Bounds& box) {
    _found.clear();
    if (!_tree->m_root) return _found;
    const btDbvtVolume query = BoxOf(box);
    // Children are walked in the order of the tree, the first child first.
    _path.clear();
    _path.push_back(_tree->m_root);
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
    return _found;
}

} // namespace Engine
