/*
 * Reads a Json tree through small cursors, each knowing its value and how it was reached, so that
 * a failure can name the spot. Find, Element and Members make further cursors through Child, which
 * hands on the scope and the list of passed-over places. With a scope, inexact or unknown input
 * fails; without one it is adjusted or skipped. A number in a packed list has no Json of its own,
 * so its cursor holds the list and an index, which kind, integer and real hide from the rest.
 * Cursors point into the tree and must not outlive it.
 */
#include "engine/content/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/core.h>

#include "engine/content/json.h"
#include "engine/core/guard.h"

namespace Engine {
namespace {

// Returns the first match, on which the check for duplicates in Members relies.
const Json* FindMember(const Json& object, std::string_view key) {
    const auto found = std::ranges::find(object.children, key, &Json::key);
    return found == object.children.end() ? nullptr : &*found;
}

} // namespace

const ContentScope& Reader::scope() const {
    if (!_scope) Fail("only content can hold references");
    return *_scope;
}

const std::string& Reader::key() const {
    static const std::string None;
    // For a number of a packed list, _json is the list, whose key is not the number's.
    return _number == NoNumber ? _json->key : None;
}

Json::Kind Reader::kind() const { return _number == NoNumber ? _json->kind : Json::Kind::Integer; }
std::int64_t Reader::integer() const { return _number == NoNumber ? _json->integer : _json->integers[_number]; }
double Reader::real() const { return _number == NoNumber ? _json->real : static_cast<double>(integer()); }

bool Reader::isNull() const { return kind() == Json::Kind::Null; }
bool Reader::isBool() const { return kind() == Json::Kind::Bool; }
bool Reader::isNumber() const { return kind() == Json::Kind::Integer || kind() == Json::Kind::Real; }
bool Reader::isText() const { return kind() == Json::Kind::Text; }
bool Reader::isList() const { return kind() == Json::Kind::List; }
bool Reader::isObject() const { return kind() == Json::Kind::Object; }

bool Reader::Bool() const {
    if (!isBool()) Fail("expected true or false");
    return integer() != 0;
}

double Reader::Number() const {
    if (!isNumber()) Fail("expected a number");
    return real();
}

float Reader::Float() const {
    // Converting a double beyond float's range is undefined, so 1e39 fails here before the cast.
    if (std::abs(Number()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(Number());
}

const std::string& Reader::Text() const {
    if (!isText()) Fail("expected a text");
    return _json->text;
}

// For an 8-bit unsigned field, a record's 300 becomes 255 and its 2.9 becomes 2, while content
// fails on both.
std::int64_t Reader::IntegerWithin(std::int64_t min, std::int64_t max) const {
    if (kind() == Json::Kind::Integer) {
        const std::int64_t value = std::clamp(integer(), min, max);
        if (isContent() && value != integer()) Fail("the number is out of range");
        return value;
    }
    if (isContent() || !isNumber()) Fail("expected a whole number");
    // As a double, the largest 64-bit value rounds up to 2^63, which no longer fits. Using >=
    // returns max for it and so keeps the cast below in range.
    if (Number() >= static_cast<double>(max)) return max;
    return Number() <= static_cast<double>(min) ? min : static_cast<std::int64_t>(Number());
}

std::vector<Reader> Reader::Elements() const {
    std::vector<Reader> elements;
    elements.reserve(Count());
    for (size_t i = 0; i < Count(); ++i) elements.push_back(Element(i));
    return elements;
}

std::vector<Reader> Reader::Elements(size_t count) const {
    if (!isList() || Count() != count) Fail(fmt::format("expected a list of {} values", count));
    return Elements();
}

size_t Reader::Count() const {
    if (!isList()) Fail("expected a list");
    // A list fills one of the two vectors at most, so the sum is its length.
    return _json->children.size() + _json->integers.size();
}

Reader Reader::Element(size_t index) const {
    if (index >= Count()) Fail(fmt::format("expected a list of more than {} values", index));
    if (!_json->integers.empty()) {
        // The child keeps the list's Json and picks its number by index: in [7, 8, 9], index 2
        // gives a reader whose integer() is 9.
        Reader number = Child(*_json, {.kind = Step::Kind::Index, .index = index});
        number._number = index;
        return number;
    }
    const Json& child = _json->children[index];
    // A name finds an object in a long file faster than its number does.
    const Json* name = FindMember(child, "name");
    const bool isNamed = name && name->kind == Json::Kind::Text;
    // The place then reads "objects[Player]" where an unnamed element gives "objects[4]".
    return Child(child, isNamed ? Step{.kind = Step::Kind::Name, .text = &name->text}
                                : Step{.kind = Step::Kind::Index, .index = index});
}

std::vector<Reader> Reader::Members() const {
    if (!isObject()) Fail("expected an object");
    std::vector<Reader> members;
    members.reserve(_json->children.size());
    for (const Json& child : _json->children) {
        members.push_back(Child(child, {.kind = Step::Kind::Key, .text = &child.key}));
        // FindMember stops at the first member of that key, so a second one has another address
        // and fails at its own place. A record keeps both here, while Find sees the first.
        if (isContent() && FindMember(*_json, child.key) != &child) members.back().Fail("it is written twice");
    }
    return members;
}

size_t Reader::MemberCount() const {
    if (!isObject()) Fail("expected an object");
    return _json->children.size();
}

std::optional<Reader> Reader::Find(std::string_view key) const {
    if (!isObject()) Fail("expected an object");
    const Json* member = FindMember(*_json, key);
    // Only an absent key gives nullopt; a member written as null comes back as a reader for which
    // isNull is true.
    if (!member) return std::nullopt;
    return Child(*member, {.kind = Step::Kind::Key, .text = &member->key});
}

Reader Reader::Require(std::string_view key) const {
    const auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void Reader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // A record without a list to note places in has no use for unknown members, so the walk is
    // saved, along with its check that the value is an object.
    if (!isContent() && !_passedOver) return;
    for (const Reader& member : Members()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) member.PassOver();
    }
}

void Reader::PassOver() const {
    if (isContent()) Fail("unknown field");
    if (!_passedOver) return;
    std::string place = Place();
    // A member of the outermost object has the place ".wallet" and is noted as "wallet".
    _passedOver->push_back(place.starts_with('.') ? place.substr(1) : std::move(place));
}

Reader Reader::KeyAsValue(Json& storage) const {
    storage = {.kind = Json::Kind::Text, .text = key()};
    const char* end = key().data() + key().size();
    // The whole key must be a number: "12" becomes the integer 12, while "12a", which stops early,
    // and a number too large for 64 bits stay text.
    if (const auto [stop, error] = std::from_chars(key().data(), end, storage.integer);
        stop == end && error == std::errc()) {
        storage.kind = Json::Kind::Integer;
        storage.real = static_cast<double>(storage.integer);
    }
    // The empty step adds nothing to the place, so a failure points at the member. The reader
    // refers to `storage`, so it is good only until the next call that uses the same one.
    return Child(storage, {});
}

void Reader::Fail(std::string_view problem) const {
    const std::string place = Place();
    const std::string_view shown = std::string_view(place).substr(place.starts_with('.') ? 1 : 0);
    // At the outermost value there is no place to show and the problem stands alone. Otherwise
    // content reads like "hud.json: position[1]: expected a number".
    const std::string message = shown.empty() ? std::string(problem) : fmt::format("{}: {}", shown, problem);
    if (_scope) throw ContentError(fmt::format("{}: {}", _scope->file, message));
    throw std::runtime_error(message);
}

std::string Reader::Place() const {
    if (_place) return *_place;
    std::string place = _within ? *_within : std::string();
    switch (_step.kind) {
        case Step::Kind::Same: break;
        case Step::Kind::Index: fmt::format_to(std::back_inserter(place), "[{}]", _step.index); break;
        case Step::Kind::Name: place += "[" + *_step.text + "]"; break;
        case Step::Kind::Key: place += "." + *_step.text; break;
    }
    return place;
}

const std::shared_ptr<const std::string>& Reader::SharedPlace() const {
    // Kept after the first call, so a list of 1000 values makes one text for itself, and its
    // children share it through _within.
    if (!_place) _place = std::make_shared<const std::string>(Place());
    return _place;
}

Reader Reader::Child(const Json& child, Step step) const {
    Reader reader(child, _scope);
    reader._passedOver = _passedOver;
    reader._within = SharedPlace();
    reader._step = step;
    return reader;
}

} // namespace Engine
