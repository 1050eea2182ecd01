/*
 * Keeps ints and strings in a sorted map that Store reads from one JSON file when it is made, and
 * writes back whole. Setters change only the map and mark Changes; Save then hands a copy of the
 * entries to the background writer. Changes stands apart from Store so that a Save with nothing to
 * do need not read the file. Nothing here takes a lock.
 */
#include "engine/storage/preferences.h"

#include <map>
#include <variant>

#include <fmt/ranges.h>

#include "engine/content/json.h"
#include "engine/content/reader.h"
#include "engine/content/writer.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"

namespace Engine::Preferences {
namespace {

using Value = std::variant<int, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

/// What is known without reading the file.
struct Changes {
    // Save clears it when it hands the entries over, and sets it again if that throws.
    bool isUnsaved = false;
    // Cleared by every Save, even a failed one, which is how SaveNewChanges leaves a failed write
    // alone until the next change.
    bool isNew = false;
};

constexpr std::string_view FileName = "preferences.json";

struct Store {
    std::string path = Files::InDataFolder(FileName);
    Entries entries;
    /// The file could not be read, and nothing may replace it before it has been set aside.
    bool holdsDamagedFile = false;

    Store() {
        try {
            // Parse fills a map of its own, so a throw halfway leaves the entries empty, not half
            // read.
            if (const auto text = Files::Read(path)) entries = Parse(*text);
        } catch (const std::exception& error) {
            Log::Warning("The preferences start from their defaults, because {} is damaged: {}", path, error.what());
            holdsDamagedFile = true;
        }
    }

    static Entries Parse(std::string_view text) {
        const Json json = Json::Parse(text);
        Entries parsed;
        for (const Reader& entry : Reader(json).Members()) {
            parsed[entry.key()] = entry.isText() ? Value(entry.Text()) : Value(entry.Integer<int>());
        }
        return parsed;
    }

    static std::string Print(const Entries& entries) {
        return Writer::Print([&](Writer writer) {
            writer.MakeObject();
            for (const auto& [key, value] : entries) {
                std::visit([&, &name = key](const auto& held) { writer.Member(name).Set(held); }, value);
            }
        });
    }

    /// Queues the entries as they are now. False while the file's last write has failed.
    bool Write() {
        // Renamed before the write is queued, or the new file would replace the damaged bytes. If
        // the rename throws, the flag stays set and the next Save tries again.
        if (holdsDamagedFile && Files::Exists(path)) Files::SetAside(path);
        holdsDamagedFile = false;
        // The lambda owns its copy, so a setter called before it runs neither alters what is
        // written nor races with the printing.
        return Files::ReplaceInBackground(path, [copy = entries] { return Print(copy); });
    }
};

template <class T>
const T* Find(std::string_view key) {
    const Entries& entries = Shared<Store>().entries;
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

// Marks a change even when none follows: setting an equal value or deleting a missing key still
// makes the next Save write.
Entries& Change() {
    Shared<Changes>() = {true, true};
    return Shared<Store>().entries;
}

} // namespace

// True whatever type the entry holds, so GetInt may still give its fallback for a key found here.
bool Has(std::string_view key) { return Shared<Store>().entries.contains(key); }

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Change()[std::string(key)] = value; }

void SetString(std::string_view key, std::string_view value) { Change()[std::string(key)] = std::string(value); }

void Delete(std::string_view key) { Change().erase(std::string(key)); }

void DeleteAll() { Change().clear(); }

std::string KeepDamaged(std::string_view key, std::string_view problem) {
    const Store& store = Shared<Store>();
    std::string kept;
    try {
        // For the key "scores" the name starts as "preferences.json.scores.damaged". A failure to
        // keep the text goes into the returned line instead of reaching the caller.
        kept = "It is kept as " + Files::KeepAside(fmt::format("{}.{}", store.path, key), GetString(key)) + ".";
    } catch (const std::exception& error) {
        kept = fmt::format("It cannot be kept: {}.", error.what());
    }
    return fmt::format("{} holds a damaged \"{}\" ({}). {}", store.path, key, problem, kept);
}

void KeepLaterLayout(std::string_view key, const std::vector<std::string>& passedOver) {
    const Store& store = Shared<Store>();
    std::string kept;
    try {
        kept =
            "It is kept as " + Files::KeepAside(fmt::format("{}.{}", store.path, key), GetString(key), "later") + ".";
    } catch (const std::exception& error) {
        kept = fmt::format("It cannot be kept: {}.", error.what());
    }
    Log::Warning("{} holds a \"{}\" with what this version does not know ({}), perhaps from a later one. {}",
                 store.path, key, fmt::join(passedOver, ", "), kept);
}

bool Save() {
    Changes& changes = Shared<Changes>();
    changes.isNew = false;
    // A write that failed on the writer's thread is tried again.
    if (!changes.isUnsaved && !Files::HasFailed(Files::InDataFolder(FileName))) return true;
    Store& store = Shared<Store>();
    try {
        // Only a throw sets this again. A write that fails later, on the writer's thread, shows
        // through HasFailed above.
        changes.isUnsaved = false;
        return store.Write();
    } catch (const std::exception& error) {
        changes.isUnsaved = true;
        Files::LogFailedWrite(store.path, error);
        return false;
    }
}

void SaveNewChanges() {
    if (Shared<Changes>().isNew) Save();
}

} // namespace Engine::Preferences
