/*
 * Turns text into a number without throwing: blanks go, then one plus sign, and std::from_chars
 * must consume all that is left.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Velmora {

/// A decimal number with nothing around it but blanks, in any locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
    // from_chars takes no leading plus. "+5" gives 5, while "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace Velmora
