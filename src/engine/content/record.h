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

/// Unknown keys are ignored; a field that is missing or of the wrong type keeps its value. Throws std::runtime_error
/// when the text is not a JSON object.
template <class T>
void ReadJson(T& record, std::string_view text) {
    const Json json = Json::Parse(text);
    ReadValue(record, Reader(json));
}

template <class T>
T FromJson(std::string_view text) {
    T record{};
    ReadJson(record, text);
    return record;
}

} // namespace Engine::Record
