#pragma once

#include "engine/graphics/model.h"

namespace Engine {

/// Reads a list of parts, which may use the colours and pieces that `model` has so far.
std::vector<Solid> ReadParts(const Reader& list, const Model& model);
/// "#rrggbb" or one of the model's names, with an optional "*shade".
Paint ReadPaint(const Reader& value, const Model& model);

} // namespace Engine
