#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "utils/sequence.h"

namespace Utils {

/// An enumeration's declared values in ascending order, the negative ones after all others.
template <class Enum>
std::vector<Enum> ToArray() {
    std::vector<Enum> values;
    for (const auto& entry : Engine::EnumEntries<Enum>()) values.push_back(entry.value);
    std::ranges::sort(values, {}, [](Enum value) { return static_cast<std::make_unsigned_t<Enum>>(value); });
    return values;
}

/// The declared values whose bits are all set in `self`; a value of 0 only with `includeZero`.
template <class Enum>
Sequence<Enum> GetEnumerableByFlag(Enum self, bool includeZero = false) {
    using Bits = std::make_unsigned_t<Enum>;
    return Sequence<Enum>([self, includeZero]() -> Walk<Enum> {
        const std::vector<Enum> values = ToArray<Enum>();
        for (const Enum value : values) {
            const auto bits = static_cast<Bits>(value);
            if ((bits != 0 || includeZero) && (static_cast<Bits>(self) & bits) == bits) co_yield value;
        }
    });
}

template <class Enum>
Sequence<Enum> GetValues() {
    constexpr auto EveryFlag = static_cast<Enum>(-1);
    return GetEnumerableByFlag(EveryFlag, true);
}

template <class Enum>
Sequence<Enum> ToEnumerable() {
    return GetValues<Enum>();
}

} // namespace Utils
