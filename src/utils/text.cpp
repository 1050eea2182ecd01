/*
 * Looks up enclosed numbers, makes snake case names and reads delimited text into a grid of cells.
 * The number functions share one table, in which position gives the value. Grid text is split into
 * rows, then columns, as views into the caller's string; a lazy walk then picks the cells that
 * pass a test.
 */
#include "utils/text.h"

#include <clocale>
#include <cwctype>

#include "engine/core/log.h"
#include "engine/ui/text/utf8.h"

namespace Utils {
using namespace Engine;

namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

/// Lower-cases every letter that has a lower case, by Unicode's table rather than the process's locale. Bytes that are
/// no UTF-8 stay as they are.
std::string ToLower(std::string_view text) {
    // Created once and kept for the life of the process. If the system lacks this locale the
    // handle is null, and the loop below lower-cases only A to Z.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    std::string lower;
    lower.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t code = Utf8::Take(text);
        // Bytes that do not decode are copied from the input, since appending the decoded code
        // would write a replacement character in their place.
        if (code == Utf8::Replacement || unicode == locale_t{}) {
            // The bytes just consumed are those by which `text` has become shorter than `rest`.
            for (const char c : rest.substr(0, rest.size() - text.size())) {
                lower += IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
            }
        } else {
            Utf8::Append(lower, static_cast<char32_t>(towlower_l(static_cast<wint_t>(code), unicode)));
        }
    }
    return lower;
}

/// Keeps empty pieces. An empty separator leaves the text whole.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace

// The order is the data: the entry at index i stands for i + 1, in both directions of the lookup.
const std::array<std::string_view, 50> enclosedNumerics{
    "①",  "②",  "③",  "④",  "⑤",  "⑥",  "⑦",  "⑧",  "⑨",  "⑩",  "⑪",  "⑫",  "⑬",  "⑭",  "⑮",  "⑯",  "⑰",
    "⑱",  "⑲",  "⑳",  "㉑", "㉒", "㉓", "㉔", "㉕", "㉖", "㉗", "㉘", "㉙", "㉚", "㉛", "㉜", "㉝", "㉞",
    "㉟", "㊱", "㊲", "㊳", "㊴", "㊵", "㊶", "㊷", "㊸", "㊹", "㊺", "㊻", "㊼", "㊽", "㊾", "㊿",
};

std::optional<std::string_view> GetEnclosedNumeric(int num) {
    if (num < 1 || num > std::ssize(enclosedNumerics)) return std::nullopt;
    return enclosedNumerics[num - 1];
}

int GetNumber(std::string_view enclosedNumeric) {
    // The smallest int means not found; it cannot be mistaken for a result, as those run from 1 to
    // 50.
    return TryGetNumber(enclosedNumeric).value_or(std::numeric_limits<int>::min());
}

std::optional<int> TryGetNumber(std::string_view enclosedNumeric) {
    const auto found = std::ranges::find(enclosedNumerics, enclosedNumeric);
    if (found == enclosedNumerics.end()) return std::nullopt;
    return static_cast<int>(found - enclosedNumerics.begin()) + 1;
}

std::string ToSnakeCase(std::string_view str) {
    std::string result;
    char previous = 0;
    for (const char c : str) {
        // Only a lower-case ASCII letter followed by an upper-case one gets an underscore:
        // "playerHP" becomes "player_hp", but "HPBar" becomes "hpbar". Lower-casing has to come
        // last, because this test needs the original case.
        if (IsLower(previous) && IsUpper(c)) result += '_';
        result += c;
        previous = c;
    }
    return ToLower(result);
}

TextGrid Get2dMap(std::string_view str, std::string_view columnSeparete, std::string_view rowSeparete) {
    std::vector<std::vector<std::string_view>> rows;
    std::size_t width = 0;
    for (const std::string_view row : Split(str, rowSeparete)) {
        // Empty rows are dropped and the widest row sets the width. With "," and ";", the text
        // "a,b;;c" gives 2 columns and 2 rows.
        if (!row.empty()) width = std::max(width, rows.emplace_back(Split(row, columnSeparete)).size());
    }
    TextGrid map(Vector2Int(width, rows.size()));
    Foreach(map.lengths(), [&](int column, int row) {
        // A short row leaves its remaining cells unset, unlike an empty piece between two
        // separators, which is stored as empty text.
        if (column < std::ssize(rows[row])) map[{column, row}] = rows[row][column];
    });
    return map;
}

Sequence<Vector2Int> ToVector2Ints(const TextGrid& map, TextCellTest test) {
    // The map is held by reference and read during the walk, so later changes to it show. Each
    // walk tests and logs the cells again, row by row.
    return Sequence<Vector2Int>([&map, test = std::move(test)]() -> Walk<Vector2Int> {
        for (Vector2Int cell; cell.y < map.lengths().y; ++cell.y) {
            for (cell.x = 0; cell.x < map.lengths().x; ++cell.x) {
                Log::Info("x:{} y:{} map:{}", cell.x, cell.y, map[cell].value_or(""));
                // The test also receives unset cells and must cope with them.
                if (test(map[cell], cell)) co_yield cell;
            }
        }
    });
}

} // namespace Utils
