#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// The values among which an enumeration's names are looked for. Specialise it for one that reaches further.
template <class E>
struct EnumRange {
    static constexpr int min = -1;
    static constexpr int max = 64;
};

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace Detail {

/// The compiler spells a named value as "Type::Name" and any other as "(Type)7".
template <auto Value>
constexpr auto SpellEnum() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const size_t before = text.find_last_of(":) ");
    return text[before] == ':' ? text.substr(before + 1) : std::string_view();
}

template <class E, int... Offsets>
constexpr auto ListEnum(std::integer_sequence<int, Offsets...>) {
    constexpr int First = EnumRange<E>::min;
    constexpr std::array names{SpellEnum<static_cast<E>(First + Offsets)>()...};
    std::array<EnumEntry<E>, (size_t{!names[Offsets].empty()} + ...)> entries{};
    size_t count = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) entries[count++] = {static_cast<E>(First + static_cast<int>(i)), names[i]};
    }
    return entries;
}

template <class E>
inline constexpr auto enumEntries =
    ListEnum<E>(std::make_integer_sequence<int, EnumRange<E>::max - EnumRange<E>::min + 1>());

} // namespace Detail

/// The named values of a scoped enumeration, in ascending order.
template <class E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return Detail::enumEntries<E>;
}

/// Empty for a value without a name.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

/// Whether the two share a bit.
template <class E>
constexpr bool HasFlag(E flags, E flag) {
    using Bits = std::underlying_type_t<E>;
    return (static_cast<Bits>(flags) & static_cast<Bits>(flag)) != 0;
}

} // namespace Engine
