/*
 * Turns text into a list of symbols, each with its size and perhaps a colour or a sprite. Tags in
 * rich text push and pop sizes and colours on two separate stacks, whose tops apply to the
 * characters read next. Whatever is not an obeyed tag is kept as ordinary text.
 */
#include "engine/ui/text/markup.h"

#include <charconv>

#include "engine/ui/text/utf8.h"

namespace Engine {
namespace {

constexpr float LargestSize = 10000;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view Unquote(std::string_view value) {
    return TakePrefix(value, "\"") ? value.substr(0, value.find('"')) : value;
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    // `from_chars` accepts no leading plus, so it is dropped, while a minus stays as part of the
    // number. With a base of 48, "50%" gives 24, "+10" gives 58 and "-25%" gives 36.
    const bool isRelative = TakePrefix(value, "+") || value.starts_with('-');
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    const std::string_view unit(end, value.data() + value.size());
    if (error != std::errc{} || !(unit.empty() || unit == "%")) return std::nullopt;
    if (unit == "%") size *= baseSize / 100;
    if (isRelative) size += baseSize;
    // NaN fails the comparison as well, and infinity exceeds the limit.
    return size > 0 && size <= LargestSize ? std::optional(size) : std::nullopt;
}

class RichTextReader {
public:
    RichTextReader(float size, std::vector<TextSymbol>& symbols) : _baseSize(size), _symbols(symbols) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            if (!TakeTag(text)) _symbols.push_back({Utf8::Take(text), size(), color()});
        }
    }

private:
    float size() const { return _sizes.empty() ? _baseSize : _sizes.back(); }
    std::optional<Color> color() const { return _colors.empty() ? std::nullopt : _colors.back(); }

    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        const std::size_t end = text.find_first_of("<>", 1);
        // `Obey` comes last because it already acts on the tag. If another opening bracket comes
        // before the closing one, the first is plain text.
        if (end == std::string_view::npos || text[end] != '>' || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Obey(std::string_view tag) {
        if (TakePrefix(tag, "color=")) {
            const std::optional<Color> parsed = Color::Parse(Unquote(tag));
            // An unreadable colour repeats the current one, so that the closing tag still has an
            // entry of its own to pop.
            _colors.push_back(parsed ? parsed : color());
        } else if (TakePrefix(tag, "size=")) {
            // Relative sizes build on the base, not on the enclosing tag: with a base of 48, +10
            // inside +10 is still 58.
            _sizes.push_back(ParseSize(Unquote(tag), _baseSize).value_or(size()));
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "/size") {
            if (!_sizes.empty()) _sizes.pop_back();
        } else if (TakePrefix(tag, "sprite name=")) {
            const std::string_view name = Unquote(tag);
            if (!name.empty()) _symbols.push_back({0, size(), std::nullopt, std::string(name)});
        } else {
            return false;
        }
        return true;
    }

    float _baseSize;
    std::vector<TextSymbol>& _symbols;
    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors;
};

} // namespace

void ReadPlainText(std::string_view text, float size, std::vector<TextSymbol>& symbols) {
    symbols.clear();
    while (!text.empty()) symbols.push_back({Utf8::Take(text), size});
}

void ReadRichText(std::string_view text, float size, std::vector<TextSymbol>& symbols) {
    symbols.clear();
    RichTextReader(size, symbols).Read(text);
}

} // namespace Engine
