#pragma once

#include <optional>

#include "engine/input/pointer_event.h"

namespace Utils {

/// In shares of the screen's width and height: where the pointer is, where it went down, how far it has come since,
/// and how far since its previous event.
Engine::Vector2 CalcNormalizedPosition(const Engine::PointerEvent& pointer);
Engine::Vector2 CalcPressNormalizedPosition(const Engine::PointerEvent& pointer);
Engine::Vector2 CalcNormalizedMovement(const Engine::PointerEvent& pointer);
Engine::Vector2 CalcDeltaNormalized(const Engine::PointerEvent& pointer);

/// The world point that a drag means, on the plane across axis `vector3Index` through the object under the pointer or,
/// with none there, through the object that was pressed.
std::optional<Engine::Vector3> TryGetWorldPositionFromPressCurrentRaycast(const Engine::PointerEvent& pointer,
                                                                          int vector3Index);

} // namespace Utils
