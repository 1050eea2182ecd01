#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/graphics/system_info.h"

namespace Quillmoor::JsonKey {

/// The names of a record's stored fields, in order.
template <class T>
std::vector<std::string_view> GetKeys() {
    return Engine::DescriptionOf<T>().FieldNames();
}

/// Puts those names on the clipboard, ready to paste as the head of a table.
template <class T>
void CopyKeys() {
    std::string text;
    for (const std::string_view key : GetKeys<T>()) text.append(text.empty() ? "" : "\t ").append(key);
    Engine::SystemInfo::SetClipboard(text);
}

} // namespace Quillmoor::JsonKey
