/*
 * Reads a JSON object from the parser's events, without building a tree. A key at the top level
 * asks `find` for a place, and the plain value that follows is written there; a depth counter
 * tells such values from nested ones. Returning false from an event stops the parser, and
 * `sax_parse` then returns false as well.
 */
#include "services/attribution/text_members.h"

#include <nlohmann/json.hpp>

namespace Velmora::HyperCasual {
namespace {

class MemberReader final : public nlohmann::json::json_sax_t {
public:
    MemberReader(const std::function<std::string*(std::string_view)>& find, std::vector<std::string>& errors)
        : _find(find), _errors(errors) {}

    // Inside the object a null empties its place. As the whole text it stops the reading with no
    // error added.
    bool null() override { return _depth > 0 && Take({}); }
    bool boolean(bool value) override { return Take(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Take(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Take(std::to_string(value)); }
    // Takes the digits as written, so 1.50 stays "1.50" rather than passing through a double.
    bool number_float(number_float_t, const string_t& digits) override { return Take(digits); }
    bool string(string_t& value) override { return Take(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return _depth == 0 ? Refuse() : Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // Keys of nested objects are passed over, so `_place` and `_key` still belong to the outer
        // member.
        if (_depth != 1) return true;
        _place = _find(name);
        _key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The message quotes the offending token, which may be the whole text.
        constexpr size_t MaxLength = 300;
        _errors.emplace_back(std::string_view(error.what()).substr(0, MaxLength));
        return false;
    }

private:
    bool Take(std::string text) {
        if (_depth == 0) return Refuse();
        // When a key occurs twice, the later value replaces the earlier one.
        if (_depth == 1 && _place) *_place = std::move(text);
        return true;
    }

    bool Open() {
        // Tests the depth before the increment. For `{"ad_id":[1,2]}` the array opens at depth 1,
        // adds one error and raises the depth to 2, where `Take` drops both numbers.
        if (_depth++ == 1 && _place) _errors.push_back("\"" + _key + "\" is not a text");
        return true;
    }

    bool Close() {
        --_depth;
        return true;
    }

    bool Refuse() {
        _errors.emplace_back("the text is not a JSON object");
        return false;
    }

    const std::function<std::string*(std::string_view)>& _find;
    std::vector<std::string>& _errors;
    size_t _depth = 0;
    std::string _key;
    std::string* _place = nullptr;
};

} // namespace

// Values are stored as they are read, so a text that breaks off halfway leaves the earlier places
// filled. A caller must discard them when this returns false.
bool ReadTextMembers(std::string_view json, const std::function<std::string*(std::string_view)>& find,
                     std::vector<std::string>& errors) {
    MemberReader reader(find, errors);
    return nlohmann::json::sax_parse(json, &reader);
}

} // namespace Velmora::HyperCasual
