/*
 * Moves the text of a save record between the preferences and its parser, and keeps a copy of text
 * that cannot be used in full. ReadSaveText hands the text to the caller's reader and sets it
 * aside if the reader throws. KeepLaterLayout sets aside a record that was read but holds unknown
 * keys.
 */
#include "prototype/shell/manager_with_save_data.h"

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace Quillmoor::Prototype::Detail {

using namespace Engine;

std::string ReadSaveText(std::string_view key, const std::function<void(std::string_view)>& read) {
    std::string text = Preferences::GetString(key);
    if (text.empty()) return text;
    try {
        read(text);
        return text;
    } catch (const std::exception& error) {
        std::string aside = fmt::format("{}.damaged", key);
        // Takes the first free key, so earlier copies survive. With "a.damaged" and "a.damaged2"
        // taken, the text goes to "a.damaged3".
        for (int number = 2; Preferences::Has(aside); ++number) aside = fmt::format("{}.damaged{}", key, number);
        Log::Error("The record in \"{}\" cannot be read ({}), so a new one starts; the old one is kept as \"{}\".", key,
                   error.what(), aside);
        Preferences::SetString(aside, text);
        Preferences::Save();
        // The reader may have filled part of its object before it threw, and the empty answer
        // tells the caller to drop that object.
        return {};
    }
}

void KeepLaterLayout(std::string_view key, std::string_view text, const std::vector<std::string>& passedOver) {
    std::string aside = fmt::format("{}.later", key);
    // Stops at a copy with the same text too, so reading an unchanged record at each start does
    // not pile up copies.
    for (int number = 2; Preferences::Has(aside) && Preferences::GetString(aside) != text; ++number) {
        aside = fmt::format("{}.later{}", key, number);
    }
    Log::Warning(
        "The record in \"{}\" holds what this version does not know ({}), perhaps from a later one; it is kept "
        "as \"{}\".",
        key, fmt::join(passedOver, ", "), aside);
    Preferences::SetString(aside, text);
    Preferences::Save();
}

void WriteSaveText(std::string_view key, std::string_view text) {
    Preferences::SetString(key, text);
    Preferences::Save();
}

} // namespace Quillmoor::Prototype::Detail
