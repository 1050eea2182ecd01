/*
 * Files volumes in one box tree per layer and gathers those whose bounds meet a query box. Removal
 * and moves go by the recorded `indexLayer`, since the volume's own layer may have changed after
 * filing.
 */
#include "engine/physics/world/volume_index.h"

#include <bit>

namespace Engine {
namespace {

/// A volume that moves within its box and this much around it stays where it is filed.
constexpr float Slack = 0.05f;

int LayerOf(const Volume& volume) { return volume.layerBit ? std::countr_zero(volume.layerBit) : 0; }

} // namespace

void VolumeIndex::Update(Volume& volume) {
    if (volume.shape.isEmpty()) {
        Remove(volume);
        return;
    }
    // A leaf number counts only in its own tree, so a change of layer means filing anew.
    if (volume.leaf != BoxTree::None && volume.indexLayer != LayerOf(volume)) Remove(volume);
    if (volume.leaf == BoxTree::None) {
        volume.indexLayer = LayerOf(volume);
        volume.leaf = _trees[volume.indexLayer].Insert(volume.shape.bounds(), &volume);
    } else {
        _trees[volume.indexLayer].Move(volume.leaf, volume.shape.bounds(), Slack);
    }
}

void VolumeIndex::Remove(Volume& volume) {
    if (volume.leaf != BoxTree::None) _trees[volume.indexLayer].Remove(volume.leaf);
    volume.leaf = BoxTree::None;
}

std::span<Volume* const> VolumeIndex::Find(const Bounds& box, std::uint32_t layers) {
    _found.clear();
    // Each round clears the lowest set bit: layers 0b1010 search tree 1, then tree 3.
    for (; layers != 0; layers &= layers - 1) {
        _trees[std::countr_zero(layers)].Find(box, [&](void* data) {
            auto* volume = static_cast<Volume*>(data);
            // Filed boxes may be loose by `Slack`, hence the exact test.
            if (volume->shape.bounds().Intersects(box)) _found.push_back(volume);
        });
    }
    return _found;
}

} // namespace Engine
