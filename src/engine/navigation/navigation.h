#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace Engine::Navigation {

/// The nearest point of any baked mesh within the distance.
std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance);

/// The corners of a walk from one place to the nearest reachable one to another, which comes last. Empty off the mesh.
/// It takes the mesh as last baked, and so changes nothing in a run.
std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to);

} // namespace Engine::Navigation
