/*
 * Parses JSON text into a Json tree and prints JSON through Writer handles. For parsing, the
 * library reports each value to TreeBuilder, which attaches it to the innermost open list or
 * object. Printing builds no tree: text is appended at once, and a stack of open levels records
 * what still needs a closing bracket. A Writer is a depth plus a serial into that stack, so values
 * have to be written in document order, and using an outer Writer closes everything inside it.
 */
#include "engine/content/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/writer.h"

// Reading and writing share this file so that the JSON library is compiled once.
namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

// Receives the parser's events in text order. A key arrives before its value and waits in _key
// until Add takes it.
class TreeBuilder final : public Document::json_sax_t {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({.kind = Json::Kind::Bool, .integer = value}); }
    bool number_integer(number_integer_t value) override {
        return Add({.kind = Json::Kind::Integer, .integer = value, .real = static_cast<double>(value)});
    }
    bool number_unsigned(number_unsigned_t value) override {
        // Whole numbers above the signed maximum are clamped instead of wrapping negative:
        // 18446744073709551615 is stored as 9223372036854775807.
        constexpr number_unsigned_t Max = std::numeric_limits<number_integer_t>::max();
        return number_integer(static_cast<number_integer_t>(std::min(value, Max)));
    }
    bool number_float(number_float_t value, const string_t&) override {
        return Add({.kind = Json::Kind::Real, .real = value});
    }
    bool string(string_t& value) override { return Add({.kind = Json::Kind::Text, .text = std::move(value)}); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& value) override {
        _key = std::move(value);
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Kind::Object); }
    bool start_array(size_t) override { return Open(Json::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    explicit TreeBuilder(std::string_view text) : _text(text) {}

    bool parse_error(size_t position, const std::string& token, const Document::exception& error) override {
        // The library's own prefix, "[json.exception...] ", means nothing to whoever wrote the file.
        std::string_view message = error.what();
        // Without a space, find gives npos, and adding 1 wraps to 0, which keeps the whole
        // message.
        message = message.substr(message.find(' ') + 1, MaxMessageLength);
        if (message.starts_with("parse error")) throw std::runtime_error(std::string(message));
        // A number too large for a double comes without its place, which is where its token began.
        const std::string_view before =
            _text.substr(0, std::min(position, _text.size()) - std::min(position, token.size()));
        const size_t lineStart = before.rfind('\n') + 1;
        throw std::runtime_error(fmt::format("parse error at line {}, column {}: {}",
                                             std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1,
                                             message));
    }

private:
    /// Everything that walks the tree recurses, so hostile input must not choose the depth.
    static constexpr size_t MaxDepth = 200;
    static constexpr size_t MaxMessageLength = 300;

    bool Add(Json value) {
        // Taking the key also clears it, so in {"a": [1.5]} the list gets "a" and the 1.5 inside
        // gets none.
        value.key = std::exchange(_key, {});
        if (_open.empty()) {
            root = std::move(value);
            return true;
        }
        Json& parent = *_open.back();
        // A list keeps its elements either in `integers` or in `children`, never in both. In [1,
        // 2, "x"] the first two go to `integers`; "x" moves them to `children` and follows them,
        // and later whole numbers then go to `children` as well.
        if (parent.kind == Json::Kind::List && parent.children.empty()) {
            if (value.kind == Json::Kind::Integer) {
                parent.integers.push_back(value.integer);
                return true;
            }
            // The list is not of whole numbers alone after all.
            parent.children.reserve(parent.integers.size() + 1);
            for (const std::int64_t integer : std::exchange(parent.integers, {})) {
                parent.children.push_back(
                    {.kind = Json::Kind::Integer, .integer = integer, .real = static_cast<double>(integer)});
            }
        }
        parent.children.push_back(std::move(value));
        return true;
    }
    bool Open(Json::Kind kind) {
        if (_open.size() == MaxDepth) throw std::runtime_error("the values are nested too deeply");
        Add({.kind = kind});
        // A list or object is never stored in `integers`, so the value just added is the parent's
        // last child, or the root.
        _open.push_back(_open.empty() ? &root : &_open.back()->children.back());
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::string_view _text;
    // Innermost last. The pointers hold because new values go to the innermost one, so the vector
    // that contains an open value does not grow until that value is closed.
    std::vector<Json*> _open;
    std::string _key;
};

} // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder(text);
    // The two flags reject text after the first value and allow comments. The result needs no
    // check because parse_error throws.
    Document::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, true);
    return std::move(builder.root);
}

/// The text so far, and the values still open in it, outermost first.
struct Writer::Level {
    enum class Kind { Unset, Scalar, List, Object };
    Kind kind = Kind::Unset;
    size_t children = 0;
    /// Tells a value from an earlier one at the same depth.
    std::uint64_t serial = 0;
};

struct Writer::Text {
    std::string text;
    std::vector<Level> open;
    std::uint64_t serials = 0;

    void Close() {
        switch (open.back().kind) {
            // A value that was handed out but never set, such as an empty optional in a list,
            // still has to print something.
            case Level::Kind::Unset: text += "null"; break;
            case Level::Kind::List: text += ']'; break;
            case Level::Kind::Object: text += '}'; break;
            case Level::Kind::Scalar: break;
        }
        open.pop_back();
    }
};

namespace {

/// The library's own spelling of a scalar, so that a text reads the same whichever way it was printed.
void PrintScalar(std::string& text, const Document& scalar) {
    // Prints without line breaks, leaves non-ASCII characters as they are, and replaces invalid
    // UTF-8 instead of throwing.
    text += scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
}

} // namespace

std::string Writer::Print(const std::function<void(Writer)>& write) {
    Text text;
    text.open.push_back({.serial = ++text.serials});
    write(Writer(text, 0, text.serials));
    while (!text.open.empty()) text.Close();
    return std::move(text.text);
}

// Finds this writer's level and closes all deeper ones. If a parent appends a (serial 2) and then
// b (serial 3), both sit at depth 1, so writing to a again meets serial 3 and throws.
Writer::Level& Writer::Reach() const {
    auto& open = _text->open;
    if (_depth >= open.size() || open[_depth].serial != _serial) {
        throw std::logic_error("a JSON value was written after its parent had another child");
    }
    while (open.size() > _depth + 1) _text->Close();
    return open[_depth];
}

// Marks the value as set before the caller appends its text, so a second Set throws.
std::string& Writer::Scalar() const {
    Level& level = Reach();
    if (level.kind != Level::Kind::Unset) throw std::logic_error("a JSON value is set twice");
    level.kind = Level::Kind::Scalar;
    return _text->text;
}

// The first use fixes the kind and prints the bracket. Opening again as the same kind is allowed,
// which lets a derived class add members after its base has written its own.
Writer::Level& Writer::Open(bool isList) const {
    Level& level = Reach();
    const Level::Kind kind = isList ? Level::Kind::List : Level::Kind::Object;
    if (level.kind == Level::Kind::Unset) {
        level.kind = kind;
        _text->text += isList ? '[' : '{';
    } else if (level.kind != kind) {
        throw std::logic_error(isList ? "a JSON value that is no list is given an element"
                                      : "a JSON value that is no object is given a member");
    }
    return level;
}

Writer Writer::Child(bool isList, std::string_view key) const {
    Level& level = Open(isList);
    std::string& text = _text->text;
    // `level` must not be used past the push below, which can reallocate the stack.
    if (level.children++ > 0) text += ',';
    if (!isList) {
        PrintScalar(text, Document(key));
        text += ':';
    }
    _text->open.push_back({.serial = ++_text->serials});
    return {*_text, _depth + 1, _text->serials};
}

void Writer::Set(bool value) { Scalar() += value ? "true" : "false"; }

void Writer::Set(std::int64_t value) { fmt::format_to(std::back_inserter(Scalar()), "{}", value); }

void Writer::Set(double value) { PrintScalar(Scalar(), Document(value)); }

void Writer::Set(float value) {
    // Widening 0.1f would print 0.10000000149011612; its shortest spelling reads back to the same float.
    double widened = value;
    // Infinity and NaN skip the respelling and are printed by the library as null.
    if (std::isfinite(value)) {
        const std::string shortest = fmt::format("{}", value);
        std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    }
    Set(widened);
}

void Writer::Set(std::string_view value) { PrintScalar(Scalar(), Document(value)); }

void Writer::MakeList() {
    // Opening the value here is what makes an empty list print as [] and not null.
    if (Open(true).children > 0) throw std::logic_error("a JSON value is set twice");
}

void Writer::MakeObject() {
    if (Open(false).children > 0) throw std::logic_error("a JSON value is set twice");
}

Writer Writer::Append() { return Child(true, {}); }

Writer Writer::Member(std::string_view key) { return Child(false, key); }

} // namespace Engine
