#include "engine/content/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/content/json.h"
#include "engine/core/guard.h"

namespace Engine {
namespace {

const Json* FindMember(const Json& object, std::string_view key) {
    const auto found = std::ranges::find(object.children, key, &Json::key);
    return found == object.children.end() ? nullptr : &*found;
}

} // namespace

const ContentScope& Reader::scope() const {
    if (!_scope) Fail("only content can hold references");
    return *_scope;
}

const std::string& Reader::key() const { return _json->key; }

bool Reader::isNull() const { return _json->kind == Json::Kind::Null; }
bool Reader::isBool() const { return _json->kind == Json::Kind::Bool; }
bool Reader::isNumber() const { return _json->kind == Json::Kind::Integer || _json->kind == Json::Kind::Real; }
bool Reader::isText() const { return _json->kind == Json::Kind::Text; }
bool Reader::isList() const { return _json->kind == Json::Kind::List; }
bool Reader::isObject() const { return _json->kind == Json::Kind::Object; }

bool Reader::Bool() const {
    if (!isBool()) Fail("expected true or false");
    return _json->integer != 0;
}

double Reader::Number() const {
    if (!isNumber()) Fail("expected a number");
    return _json->real;
}

float Reader::Float() const {
    if (std::abs(Number()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(Number());
}

const std::string& Reader::Text() const {
    if (!isText()) Fail("expected a text");
    return _json->text;
}

std::int64_t Reader::IntegerWithin(std::int64_t min, std::int64_t max) const {
    if (_json->kind == Json::Kind::Integer) {
        const std::int64_t value = std::clamp(_json->integer, min, max);
        if (isContent() && value != _json->integer) Fail("the number is out of range");
        return value;
    }
    if (isContent() || !isNumber()) Fail("expected a whole number");
    if (Number() >= static_cast<double>(max)) return max;
    return Number() <= static_cast<double>(min) ? min : static_cast<std::int64_t>(Number());
}

std::vector<Reader> Reader::Elements() const {
    if (!isList()) Fail("expected a list");
    std::vector<Reader> elements;
    elements.reserve(_json->children.size());
    for (const Json& child : _json->children) {
        // A name finds an object in a long file faster than its number does.
        const Json* name = FindMember(child, "name");
        const bool isNamed = name && name->kind == Json::Kind::Text;
        elements.push_back(Child(child, isNamed ? "[" + name->text + "]" : fmt::format("[{}]", elements.size())));
    }
    return elements;
}

std::vector<Reader> Reader::Elements(size_t count) const {
    if (!isList() || _json->children.size() != count) Fail(fmt::format("expected a list of {} values", count));
    return Elements();
}

std::vector<Reader> Reader::Members() const {
    if (!isObject()) Fail("expected an object");
    std::vector<Reader> members;
    members.reserve(_json->children.size());
    for (const Json& child : _json->children) {
        members.push_back(Child(child, "." + child.key));
        if (isContent() && FindMember(*_json, child.key) != &child) members.back().Fail("it is written twice");
    }
    return members;
}

std::optional<Reader> Reader::Find(std::string_view key) const {
    if (!isObject()) Fail("expected an object");
    const Json* member = FindMember(*_json, key);
    if (!member) return std::nullopt;
    return Child(*member, "." + member->key);
}

Reader Reader::Require(std::string_view key) const {
    const auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void Reader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    if (!isContent()) return;
    for (const Reader& member : Members()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) member.Fail("unknown field");
    }
}

Reader Reader::KeyAsValue(Json& storage) const {
    storage = {.kind = Json::Kind::Text, .text = key()};
    const char* end = key().data() + key().size();
    if (const auto [stop, error] = std::from_chars(key().data(), end, storage.integer);
        stop == end && error == std::errc()) {
        storage.kind = Json::Kind::Integer;
        storage.real = static_cast<double>(storage.integer);
    }
    return Child(storage, {});
}

void Reader::Fail(std::string_view problem) const {
    const std::string_view place = std::string_view(_place).substr(_place.starts_with('.') ? 1 : 0);
    const std::string message = place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem);
    if (_scope) throw ContentError(fmt::format("{}: {}", _scope->file, message));
    throw std::runtime_error(message);
}

Reader Reader::Child(const Json& child, std::string_view step) const {
    Reader reader(child, _scope);
    reader._place = _place;
    reader._place += step;
    return reader;
}

} // namespace Engine
