/*
 * Converts between UTF-8 bytes and code points. `Length` and `Offset` both step with `Take`, so
 * they count malformed bytes the same way.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace Engine::Utf8 {

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The lead byte's leading ones give the length. E3 81 82 has three, keeps 3 from its lead, and
    // becomes C1 and then 3042.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in `text`, since it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t Smallest[] = {0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses a code written in more bytes than it needs: C0 80 would give 0, below 0x80.
    return code < Smallest[length - 2] || code > 0x10FFFF || isSurrogate ? Replacement : code;
}

void Append(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    constexpr unsigned char Leads[] = {0xC0, 0xE0, 0xF0};
    text += static_cast<char>(Leads[length - 2] | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) Take(text);
    return length;
}

std::size_t Offset(std::string_view text, int index) {
    std::string_view rest = text;
    for (; index > 0 && !rest.empty(); --index) Take(rest);
    return text.size() - rest.size();
}

} // namespace Engine::Utf8
