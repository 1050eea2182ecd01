#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Engine {

/// Letters, digits and function keys each run in order, so that `Key(int(Key::A) + n)` is the nth letter.
// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::Alt) + 1;

template <>
struct EnumRange<Key> {
    static constexpr int min = 0;
    static constexpr int max = KeyCount - 1;
};

/// The key of that name, in any case; a digit may also stand alone.
std::optional<Key> ParseKey(std::string_view name);

} // namespace Engine
