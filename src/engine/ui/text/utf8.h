#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Removes the first character from `text`, which must not be empty. A malformed sequence reads as `Replacement`.
char32_t Take(std::string_view& text);

/// Appends the character's bytes.
void Append(std::string& text, char32_t code);

/// The number of characters.
int Length(std::string_view text);

/// The byte at which character `index` starts; the text's size when it has no more characters.
std::size_t Offset(std::string_view text, int index);

} // namespace Engine::Utf8
