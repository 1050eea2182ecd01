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
    if (encrypt && jsonText.empty()) {
        Log::Error("The argument plainText is missing.");
        return false;
    }
    return SaveInBackground(
        path, [text = std::string(jsonText)] { return text; }, encrypt, key, iv);
}

bool SaveInBackground(const std::string& path, Files::PrintText print, bool encrypt, std::string_view key,
                      std::string_view iv) {
    Files::EncodeText encode;
    if (encrypt) {
        try {
            CheckEnvelopeKeys(key, iv);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            return false;
        }
        encode = [key = std::string(key), iv = std::string(iv)](std::string_view text) {
            return SealEnvelope(text, key, iv);
        };
    }
    try {
        MakeWayFor(path);
    } catch (const std::exception& error) {
        Files::LogFailedWrite(path, error);
        return false;
    }
    bool isSaved = Files::ReplaceInBackground(path, std::move(print), std::move(encode));
    if (logEnable()) {
        // Only a written file is complete.
        Files::WaitFor(path);
        isSaved = !Files::HasFailed(path);
        if (isSaved) Log::Info(encrypt ? "Encrypted save complete" : "Plain save complete");
    }
    return isSaved;
}

void LoadText(const std::string& path, const std::function<void(std::string_view)>& read) {
    Files::WaitFor(path);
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

void Delete(const std::string& path) {
    Files::Forget(path);
    Files::Delete(path);
}

} // namespace Quillmoor::SaveFile
