#pragma once

#include <string>
#include <string_view>

/// A small key-value store in the data folder. Changes are queued for writing at the end of their frame. An entry that
/// holds another type reads as missing.
namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes whatever is unsaved now. A failure is logged and gives false.
bool Save();
/// Like Save, but does not try a failed write again until something else has changed.
void SaveNewChanges();

} // namespace Engine::Preferences
