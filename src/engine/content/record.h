#pragma once

#include "engine/content/fields.h"
#include "engine/content/json.h"

/// Described classes as JSON text, for save files and preferences.
namespace Engine::Record {

/// Compact, with the fields in declared order.
template <class T>
std::string ToJson(const T& record) {
    return Writer::Print([&](Writer writer) { WriteValue(record, writer); });
}

/// Unknown keys are passed over and a missing field keeps its value, so that a record saved before a field was added
/// still reads. `passedOver`, when given, receives the place of each unknown key, nested ones included
/// ("_playerCharacterData._wallet"): the text may come from a later layout. Throws std::runtime_error, naming the
/// place, for text that is no such record: no JSON object, an object whose keys are all unknown, or a value of the
/// wrong type for its field.
template <class T>
void ReadJson(T& record, std::string_view text, std::vector<std::string>* passedOver = nullptr) {
    const Json json = Json::Parse(text);
    std::vector<std::string> ignored;
    const Reader reader(json, passedOver ? *passedOver : ignored);
    if constexpr (Described<T>) DescriptionOf<T>().RequireOneField(reader);
    ReadValue(record, reader);
}

template <class T>
T FromJson(std::string_view text, std::vector<std::string>* passedOver = nullptr) {
    T record{};
    ReadJson(record, text, passedOver);
    return record;
}

} // namespace Engine::Record
