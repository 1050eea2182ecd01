#include "toolkit/save/save_file.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/storage/files.h"
#include "toolkit/save/envelope.h"

namespace Quillmoor::SaveFile {
using namespace Engine;

namespace {

struct State {
    bool isLogging = false;
    /// Files that failed to load and could not be moved then. No save may replace one.
    std::set<std::string> stillToSetAside;
};

/// Tells what became of the file.
std::string SetAside(const std::string& path) {
    try {
        return "It is kept as " + Files::SetAside(path) + ".";
    } catch (const std::exception&) {
        Shared<State>().stillToSetAside.insert(path);
        return "It is left where it is.";
    }
}

void MakeWayFor(const std::string& path) {
    auto& paths = Shared<State>().stillToSetAside;
    if (paths.contains(path) && Files::Exists(path)) Files::SetAside(path);
    paths.erase(path);
}

} // namespace

bool logEnable() { return Shared<State>().isLogging; }

void SetLogEnable(bool isEnabled) { Shared<State>().isLogging = isEnabled; }

std::string GeneratePathByPersistent(std::string_view fileName) { return Files::InDataFolder(fileName); }

bool Save(std::string_view jsonText, const std::string& path, bool encrypt, std::string_view key, std::string_view iv) {
    std::string bytes;
    try {
        bytes = encrypt ? SealEnvelope(jsonText, key, iv) : std::string(jsonText);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
    try {
        MakeWayFor(path);
        Files::Replace(path, bytes);
    } catch (const std::exception& error) {
        Files::LogFailedWrite(path, error);
        return false;
    }
    Files::NoteWritten(path);
    if (logEnable()) Log::Info(encrypt ? "Encrypted save complete" : "Plain save complete");
    return true;
}

void LoadText(const std::string& path, const std::function<void(std::string_view)>& read) {
    try {
        const std::optional<std::string> bytes = Files::Read(path);
        if (!bytes) {
            if (logEnable()) Log::Error("File does not exist");
            return;
        }
        const bool isEncrypted = IsEnvelope(*bytes);
        const std::string text = isEncrypted ? OpenEnvelope(*bytes) : *bytes;
        if (logEnable()) Log::Info("{}{}", isEncrypted ? "Decrypted read complete: " : "Plain read complete: ", text);
        read(text);
    } catch (const std::exception& error) {
        Log::Error("{} cannot be loaded ({}). {}", path, error.what(), SetAside(path));
    }
}

void Delete(const std::string& path) { Files::Delete(path); }

} // namespace Quillmoor::SaveFile
