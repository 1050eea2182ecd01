#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/record.h"

/// One record to a file, as JSON that is plain or inside the envelope. A failure is one error line in the log.
namespace Quillmoor::SaveFile {

/// Whether successful saves and loads, and missing files, are logged. Off at first.
bool logEnable();
void SetLogEnable(bool isEnabled);

/// The file's path in the persistent data folder.
std::string GeneratePathByPersistent(std::string_view fileName);

using Engine::Record::ToJson;

/// Replaces the file atomically. An empty key or IV stands for a fresh random one.
bool Save(std::string_view jsonText, const std::string& path, bool encrypt = false, std::string_view key = {},
          std::string_view iv = {});

template <Engine::Described T>
bool Save(const T& record, const std::string& path, bool encrypt = false, std::string_view key = {},
          std::string_view iv = {}) {
    return Save(ToJson(record), path, encrypt, key, iv);
}

/// Hands the file's text to `read`. A file that cannot be read, or that `read` throws on, is set aside.
void LoadText(const std::string& path, const std::function<void(std::string_view)>& read);

/// Nothing when the file is missing or damaged; a damaged one is set aside, so that no save replaces it.
template <class T>
std::optional<T> Load(const std::string& path) {
    std::optional<T> record;
    LoadText(path, [&](std::string_view text) { record = Engine::Record::FromJson<T>(text); });
    return record;
}

/// A missing file is no error; any other failure throws.
void Delete(const std::string& path);

} // namespace Quillmoor::SaveFile
