#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"

/// The one generator that everything in a run draws from. Its sequence is the same on every platform.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From `min` to `max` - 1; `min` when they are equal. Reversed bounds give `max` + 1 to `min`.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

Vector2 InsideUnitCircle();
Vector3 OnUnitSphere();

} // namespace Engine::Random
