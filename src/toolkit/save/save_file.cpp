/*
 * Saves and loads text files, and sees to it that a file which failed to load, or which holds more
 * than the program knows, is kept before a save replaces it. A save first calls `MakeWayFor`, then
 * hands printing and optional sealing over to a background write; a load waits for that write.
 * Paths that still need a move or a copy are remembered in one shared `State`, which loads fill
 * and saves clear.
 */
#include "toolkit/save/save_file.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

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
    /// Files of a later layout whose copy could not be made when they were loaded. No save may replace one.
    std::set<std::string> stillToKeep;
    /// Files of a later layout that have been kept, or are to be.
    std::set<std::string> laterLayouts;
};

/// Throws when the copy cannot be made.
std::string KeepCopy(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw std::runtime_error(fmt::format("Cannot keep {}: it is gone", path));
    return Files::KeepAside(path, *bytes, "later");
}

/// "a, b and 3 more"
std::string Listed(const std::vector<std::string>& places) {
    // Five places give the first three and "and 2 more"; three or fewer are listed in full.
    constexpr size_t Shown = 3;
    std::string listed;
    for (size_t i = 0; i < std::min(places.size(), Shown); ++i) listed += (i > 0 ? ", " : "") + places[i];
    if (places.size() > Shown) listed += fmt::format(" and {} more", places.size() - Shown);
    return listed;
}

/// Tells what became of the file.
std::string SetAside(const std::string& path) {
    try {
        return "It is kept as " + Files::SetAside(path) + ".";
    } catch (const std::exception&) {
        // The caller is already reporting a failed load, so this failure is not thrown on. The
        // noted path makes `MakeWayFor` try the move again before the next save.
        Shared<State>().stillToSetAside.insert(path);
        return "It is left where it is.";
    }
}

// Throws when a move or a copy fails. Each path is erased only after its step, so a failure leaves
// it noted, the save is refused and the next save tries again. A file that no longer exists needs
// no step, and its path is just dropped.
void MakeWayFor(const std::string& path) {
    State& state = Shared<State>();
    if (state.stillToSetAside.contains(path) && Files::Exists(path)) Files::SetAside(path);
    state.stillToSetAside.erase(path);
    if (state.stillToKeep.contains(path) && Files::Exists(path)) {
        Log::Warning("{} is kept as {} before it is saved over.", path, KeepCopy(path));
    }
    state.stillToKeep.erase(path);
}

} // namespace

bool logEnable() { return Shared<State>().isLogging; }

void SetLogEnable(bool isEnabled) { Shared<State>().isLogging = isEnabled; }

std::string GeneratePathByPersistent(std::string_view fileName) { return Files::InDataFolder(fileName); }

bool Save(std::string_view jsonText, const std::string& path, bool encrypt, std::string_view key, std::string_view iv) {
    // Sealing throws on empty text, which would otherwise come up only when `encode` runs. Empty
    // plain text is let through.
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
            // Checks the sizes now, while the caller can still be told by the return value.
            CheckEnvelopeKeys(key, iv);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            return false;
        }
        // Holds its own copies, since the caller's views may be gone by the time the background
        // write runs this.
        encode = [key = std::string(key), iv = std::string(iv)](std::string_view text) {
            return SealEnvelope(text, key, iv);
        };
    }
    try {
        // Has to come before the write is handed over, since that write replaces the very file to
        // be kept.
        MakeWayFor(path);
    } catch (const std::exception& error) {
        Files::LogFailedWrite(path, error);
        return false;
    }
    bool isSaved = Files::ReplaceInBackground(path, std::move(print), std::move(encode));
    // With logging on, the call blocks until the write has ended and returns its outcome. With
    // logging off, it returns at once with what `ReplaceInBackground` said.
    if (logEnable()) {
        // Only a written file is complete.
        Files::WaitFor(path);
        isSaved = !Files::HasFailed(path);
        if (isSaved) Log::Info(encrypt ? "Encrypted save complete" : "Plain save complete");
    }
    return isSaved;
}

void LoadText(const std::string& path, const std::function<void(std::string_view)>& read) {
    // An earlier save of this path may still be under way, and the load must see its result.
    Files::WaitFor(path);
    try {
        const std::optional<std::string> bytes = Files::Read(path);
        // A missing file is no failure: `read` is not called and nothing is set aside.
        if (!bytes) {
            if (logEnable()) Log::Error("File does not exist");
            return;
        }
        const bool isEncrypted = IsEnvelope(*bytes);
        const std::string text = isEncrypted ? OpenEnvelope(*bytes) : *bytes;
        if (logEnable()) Log::Info("{}{}", isEncrypted ? "Decrypted read complete: " : "Plain read complete: ", text);
        // Stays inside the `try`, so a file whose text the reader rejects by throwing is set aside
        // just like a damaged envelope.
        read(text);
    } catch (const std::exception& error) {
        Log::Error("{} cannot be loaded ({}). {}", path, error.what(), SetAside(path));
    }
}

void KeepLaterLayout(const std::string& path, const std::vector<std::string>& passedOver) {
    State& state = Shared<State>();
    // `insert` reports whether the path is new, so a file that is loaded repeatedly is copied and
    // warned about once.
    if (!state.laterLayouts.insert(path).second) return;
    std::string kept;
    try {
        kept = "It is kept as " + KeepCopy(path) + ".";
    } catch (const std::exception& error) {
        state.stillToKeep.insert(path);
        kept = fmt::format("It cannot be kept yet ({}), so nothing is saved over it until it is.", error.what());
    }
    Log::Warning("{} holds what this version does not know ({}), perhaps from a later one; it loads without that. {}",
                 path, Listed(passedOver), kept);
}

// Leaves the shared sets alone; a path still noted there is dropped by `MakeWayFor` at the next
// save, if the file is still gone.
void Delete(const std::string& path) {
    Files::Forget(path);
    Files::Delete(path);
}

} // namespace Quillmoor::SaveFile
