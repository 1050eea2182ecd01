#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace Engine {
namespace {

// clang-format off
constexpr std::string_view Names[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "Escape", "Backspace", "Delete", "Tab", "Left", "Right", "Up", "Down", "Home", "End",
    "Shift", "Control", "Alt",
};
// clang-format on
static_assert(std::size(Names) == KeyCount);

bool IsSameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

} // namespace

std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    return Names[index < KeyCount ? index : 0];
}

std::optional<Key> ParseKey(std::string_view name) {
    for (int index = 0; index < KeyCount; ++index) {
        if (std::ranges::equal(Names[index], name, IsSameLetter)) return static_cast<Key>(index);
    }
    return std::nullopt;
}

} // namespace Engine
