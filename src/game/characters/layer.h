#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/scene/layers.h"

namespace VavuroVero {

/// The physics layers that the game knows by name. The values are not layer numbers.
enum class Layer { Default, ResourceObject, Player, Staff, Customer, Ragdoll };

namespace LayerExtension {

inline std::string_view ToLayerName(Layer layer) { return Engine::EnumName(layer); }
/// -1 when the project has no such layer.
inline int ToLayer(Layer layer) { return Engine::Layers::Find(ToLayerName(layer)); }

} // namespace LayerExtension

} // namespace VavuroVero
