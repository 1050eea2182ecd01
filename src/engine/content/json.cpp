#include "engine/content/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/writer.h"

// Reading and writing share this file so that the JSON library is compiled once.
namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

class TreeBuilder final : public Document::json_sax_t {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({.kind = Json::Kind::Bool, .integer = value}); }
    bool number_integer(number_integer_t value) override {
        return Add({.kind = Json::Kind::Integer, .integer = value, .real = static_cast<double>(value)});
    }
    bool number_unsigned(number_unsigned_t value) override {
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
        value.key = std::exchange(_key, {});
        (_open.empty() ? root : _open.back()->children.emplace_back()) = std::move(value);
        return true;
    }
    bool Open(Json::Kind kind) {
        if (_open.size() == MaxDepth) throw std::runtime_error("the values are nested too deeply");
        Add({.kind = kind});
        _open.push_back(_open.empty() ? &root : &_open.back()->children.back());
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::string_view _text;
    std::vector<Json*> _open;
    std::string _key;
};

Document& NodeOf(void* node) { return *static_cast<Document*>(node); }

} // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder(text);
    Document::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, true);
    return std::move(builder.root);
}

std::string Writer::Print(const std::function<void(Writer)>& write) {
    Document document;
    write(Writer(&document));
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

void Writer::Set(bool value) { NodeOf(_node) = value; }

void Writer::Set(std::int64_t value) { NodeOf(_node) = value; }

void Writer::Set(double value) { NodeOf(_node) = value; }

void Writer::Set(float value) {
    // Widening 0.1f would print 0.10000000149011612; its shortest spelling reads back to the same float.
    NodeOf(_node) = std::isfinite(value) ? Document::parse(fmt::format("{}", value)).get<double>() : double{value};
}

void Writer::Set(std::string_view value) { NodeOf(_node) = value; }

void Writer::MakeList() { NodeOf(_node) = Document::array(); }

void Writer::MakeObject() { NodeOf(_node) = Document::object(); }

Writer Writer::Append() { return Writer(&NodeOf(_node).emplace_back()); }

Writer Writer::Member(std::string_view key) { return Writer(&NodeOf(_node)[std::string(key)]); }

} // namespace Engine
