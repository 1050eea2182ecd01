/*
 * Finds a key by its enum name, ignoring case, or by a lone digit.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::optional<Key> ParseKey(std::string_view name) {
    // The enum names are `Digit0` to `Digit9`, so "7" is computed as `Digit0` + 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Key(static_cast<int>(Key::Digit0) + name[0] - '0');
    const auto isSameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& entry : EnumEntries<Key>()) {
        if (std::ranges::equal(entry.name, name, isSameLetter)) return entry.value;
    }
    return std::nullopt;
}

} // namespace Engine
