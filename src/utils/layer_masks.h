#pragma once

#include "engine/scene/layers.h"

/// A name that is no layer's adds nothing to a mask and clears nothing from it.
namespace Utils {

using LayerNames = std::initializer_list<std::string_view>;

/// Only the low five bits of `layer` count.
constexpr bool Contains(Engine::LayerMask layerMask, int layer) { return layerMask.Contains(layer & 31); }

inline Engine::LayerMask AddToLayerMask(Engine::LayerMask original, LayerNames layerNamesToAdd) {
    return {original.bits | Engine::LayerMask::Of(layerNamesToAdd).bits};
}

inline Engine::LayerMask RemoveFromLayerMask(Engine::LayerMask original, LayerNames layerNamesToRemove) {
    return {original.bits & ~Engine::LayerMask::Of(layerNamesToRemove).bits};
}

} // namespace Utils
