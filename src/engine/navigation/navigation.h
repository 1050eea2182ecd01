#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Engine::Navigation {

/// The nearest point of any baked mesh within the distance.
std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance);

} // namespace Engine::Navigation
