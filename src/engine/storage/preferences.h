#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// For an entry whose text cannot be read: keeps the text in a file beside the store's, before anything replaces it,
/// and gives one line that names the store's file, the key, the problem and where the text is kept.
std::string KeepDamaged(std::string_view key, std::string_view problem);
/// For an entry whose record holds keys that this build does not know (`passedOver`): keeps its text in a file
/// beside the store's, "<store>.<key>.later", and logs one warning that names it.
void KeepLaterLayout(std::string_view key, const std::vector<std::string>& passedOver);

/// Queues whatever is unsaved now for the writer's thread. False after a logged failure, and while the last write of
/// the file has failed.
bool Save();
/// Like Save, but does not try a failed write again until something else has changed.
void SaveNewChanges();

} // namespace Engine::Preferences
