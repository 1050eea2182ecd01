/*
 * Gives each phase a bit of its own, so that one value can hold several phases and be tested for
 * each of them.
 */
#pragma once

#include "engine/core/enum_names.h"

/// The phases in which a component acts; they combine with `|`.
enum class UpdateType { None = 0, Update = 1, LateUpdate = 2, FixedUpdate = 4 };

// Update | FixedUpdate is 1 | 4 = 5, a value with no enumerator.
constexpr UpdateType operator|(UpdateType a, UpdateType b) {
    return static_cast<UpdateType>(static_cast<int>(a) | static_cast<int>(b));
}

namespace Utils {

constexpr bool IsUpdate(UpdateType updateType) { return Engine::HasFlag(updateType, UpdateType::Update); }
constexpr bool IsLateUpdate(UpdateType updateType) { return Engine::HasFlag(updateType, UpdateType::LateUpdate); }
constexpr bool IsFixedUpdate(UpdateType updateType) { return Engine::HasFlag(updateType, UpdateType::FixedUpdate); }

} // namespace Utils
