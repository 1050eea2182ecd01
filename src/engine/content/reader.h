#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/json.h"

namespace Engine {

class SceneObject;

/// Where a content file's values come from, and what their references may reach.
struct ContentScope {
    std::string file;
    /// The file's topmost objects, and the object whose components are being read.
    std::vector<SceneObject*> roots;
    SceneObject* owner = nullptr;
};

/// One JSON value and the place where it stands. Asking for the wrong type fails with that place.
class Reader {
public:
    /// With a scope the value is content, read strictly; without one it is a record, read leniently.
    explicit Reader(const Json& json, const ContentScope* scope = nullptr) : _json(&json), _scope(scope) {}
    /// A record whose readers note in `passedOver` the place of each member that they do not know.
    Reader(const Json& json, std::vector<std::string>& passedOver) : _json(&json), _passedOver(&passedOver) {}

    bool isContent() const { return _scope != nullptr; }
    const ContentScope& scope() const;
    /// Its name in the object that holds it.
    const std::string& key() const;

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isObject() const;

    bool Bool() const;
    double Number() const;
    float Float() const;
    const std::string& Text() const;
    /// A record's number is truncated and stops at the type's limits; content must be exact.
    template <class T>
    T Integer() const {
        constexpr auto Max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        return static_cast<T>(IntegerWithin(std::numeric_limits<T>::min(), static_cast<std::int64_t>(Max)));
    }

    std::vector<Reader> Elements() const;
    /// Fails unless the list has that many elements.
    std::vector<Reader> Elements(size_t count) const;
    /// One at a time, for a long list. Count fails for anything but a list.
    size_t Count() const;
    Reader Element(size_t index) const;
    std::vector<Reader> Members() const;
    /// Fails for anything but an object.
    size_t MemberCount() const;
    std::optional<Reader> Find(std::string_view key) const;
    /// Fails when the member is missing.
    Reader Require(std::string_view key) const;
    /// Passes over any other member.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// For a member that its reader does not know: content fails, and a record notes its place and reads on.
    void PassOver() const;
    /// Reads this member's key as if it were a value, for maps written as objects. `storage` holds it meanwhile.
    Reader KeyAsValue(Json& storage) const;

    /// Throws ContentError for content and std::runtime_error for a record.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    /// How a value is reached from the list or object that holds it.
    struct Step {
        enum class Kind { Same, Index, Name, Key };
        Kind kind = Kind::Same;
        size_t index = 0;
        /// In the JSON tree, which outlives its readers.
        const std::string* text = nullptr;
    };

    /// Spelt out only for a failure, or once for the children of a list or object, so that reading a long list makes
    /// no text for each of its values.
    std::string Place() const;
    const std::shared_ptr<const std::string>& SharedPlace() const;
    Reader Child(const Json& child, Step step) const;
    std::int64_t IntegerWithin(std::int64_t min, std::int64_t max) const;

    /// The value, which for a number of a list of whole numbers is that list's.
    Json::Kind kind() const;
    std::int64_t integer() const;
    double real() const;

    static constexpr size_t NoNumber = SIZE_MAX;

    const Json* _json;
    /// Which of the list's `integers` this is, if it is one.
    size_t _number = NoNumber;
    const ContentScope* _scope = nullptr;
    std::vector<std::string>* _passedOver = nullptr;
    /// The place of the value that holds this one.
    std::shared_ptr<const std::string> _within;
    Step _step;
    mutable std::shared_ptr<const std::string> _place;
};

} // namespace Engine
