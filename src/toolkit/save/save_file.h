#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/record.h"
#include "engine/content/remap.h"
#include "engine/storage/background_writes.h"

/// One record to a file, as JSON that is plain or inside the envelope. A failure is one error line in the log.
namespace Quillmoor::SaveFile {

/// Whether successful saves and loads, and missing files, are logged. Off at first.
bool logEnable();
void SetLogEnable(bool isEnabled);

/// The file's path in the persistent data folder.
std::string GeneratePathByPersistent(std::string_view fileName);

using Engine::Record::ToJson;

/// Queues an atomic replacement of the file (`Engine::Files::ReplaceInBackground`): the frame pays for a copy of the
/// text or the record, and the writer's thread prints, encrypts and writes it. An empty key or IV stands for a fresh
/// random one. False after a logged failure: a key or IV of the wrong size, an empty text to encrypt, a file that must
/// be set aside first, or a last write of this file that failed, until one succeeds.
bool Save(std::string_view jsonText, const std::string& path, bool encrypt = false, std::string_view key = {},
          std::string_view iv = {});
/// The same for a text that `print` makes on the writer's thread.
bool SaveInBackground(const std::string& path, Engine::Files::PrintText print, bool encrypt, std::string_view key,
                      std::string_view iv);

template <Engine::Described T>
bool Save(const T& record, const std::string& path, bool encrypt = false, std::string_view key = {},
          std::string_view iv = {}) {
    // A copy of the record's own, which the game may go on changing meanwhile.
    auto copy = std::make_shared<T>();
    Engine::CopyValue(*copy, record, Engine::Remap());
    return SaveInBackground(
        path, [copy = std::move(copy)] { return ToJson(*copy); }, encrypt, key, iv);
}

/// Hands the file's text to `read`, once the file's queued save has been written. A file that cannot be read, or that
/// `read` throws on, is set aside.
void LoadText(const std::string& path, const std::function<void(std::string_view)>& read);

/// For a file whose record holds keys that this build does not know (`passedOver`), as a later layout would: keeps a
/// copy of it as "<path>.later", once, before any save replaces it, with one warning that names the copy.
void KeepLaterLayout(const std::string& path, const std::vector<std::string>& passedOver);

/// Nothing when the file is missing or damaged; a damaged one is set aside, so that no save replaces it. What the
/// record does not know is passed over, and the file kept (`KeepLaterLayout`).
template <class T>
std::optional<T> Load(const std::string& path) {
    std::optional<T> record;
    LoadText(path, [&](std::string_view text) {
        std::vector<std::string> passedOver;
        record = Engine::Record::FromJson<T>(text, &passedOver);
        if (!passedOver.empty()) KeepLaterLayout(path, passedOver);
    });
    return record;
}

/// Drops the file's queued save. A missing file is no error; any other failure throws.
void Delete(const std::string& path);

} // namespace Quillmoor::SaveFile
