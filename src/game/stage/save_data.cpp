/*
 * Keeps one shared set of save records, found by stage name when they are handed out and by
 * address when they are saved or deleted. A record is loaded at the first request for its name and
 * then stays in the list of stages. Deleting it or calling `Init` moves it to a second list, where
 * saving no longer finds it but references to it still hold.
 */
#include "game/stage/save_data.h"

#include <list>

#include "engine/core/shared.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/boot/manager.h"
#include "game/stage/stage.h"
#include "toolkit/save/save_data.h"

namespace VavuroVero {

using namespace Engine;

namespace {

struct Keepers {
    struct Entry {
        std::string name;
        Quillmoor::SaveData<StageData> file;
    };

    Quillmoor::SaveData<SaveData::User::Data> user{"user", true};
    // Lists, because callers keep references to the records: adding an entry or splicing it into
    // another list leaves its address as it was.
    std::list<Entry> stages;
    /// A running stage may still be writing into these.
    std::list<Entry> forgotten;

    auto Find(std::string_view name) { return std::ranges::find(stages, name, &Entry::name); }
    // Compares addresses, not contents, so a copy of a record is not found.
    auto Find(const StageData& data) {
        return std::ranges::find_if(stages, [&](Entry& entry) { return &entry.file.data() == &data; });
    }
    // Moves the entry instead of erasing it, and leaves `entry` pointing into `forgotten`. The
    // next `GetStage` for that name makes a new record.
    void Delete(std::list<Entry>::iterator entry) {
        entry->file.Delete();
        forgotten.splice(forgotten.end(), stages, entry);
    }
};

} // namespace

std::string SaveData::GetStageDataFileName(std::string_view name) { return "Stage_" + std::string(name); }

StageData& SaveData::GetStage(std::string_view name) {
    Keepers& keepers = Shared<Keepers>();
    if (const auto found = keepers.Find(name); found != keepers.stages.end()) return found->file.data();
    keepers.stages.push_back({std::string(name), Quillmoor::SaveData<StageData>(GetStageDataFileName(name), true)});
    return keepers.stages.back().file.data();
}

void SaveData::Save(const StageData& data) {
    Keepers& keepers = Shared<Keepers>();
    if (const auto found = keepers.Find(data); found != keepers.stages.end()) found->file.Save();
}

SaveData::User::Data& SaveData::user() { return Shared<Keepers>().user.data(); }

void SaveData::SaveUser() { Shared<Keepers>().user.Save(); }

void SaveData::Delete(const StageData& data) {
    Keepers& keepers = Shared<Keepers>();
    if (const auto found = keepers.Find(data); found != keepers.stages.end()) keepers.Delete(found);
}

void SaveData::TryDeleteStage(std::string_view name) {
    Keepers& keepers = Shared<Keepers>();
    if (const auto found = keepers.Find(name); found != keepers.stages.end()) {
        keepers.Delete(found);
    } else {
        // With no record in memory, the file is deleted by its path.
        Quillmoor::SaveFile::Delete(Quillmoor::SaveFile::GeneratePathByPersistent(GetStageDataFileName(name)));
    }
}

void SaveData::DeleteSaveData() {
    for (const auto& scene : Scenes::loaded()) {
        if (scene->buildIndex() < 0 && scene != &Scenes::active()) continue;
        TryDeleteStage(scene->name());
        for (const Transform* root : scene->roots()) {
            if (root->Find<Stage>()) TryDeleteStage(root->name());
            if (const auto manager = root->Find<Manager>()) TryDeleteStage(manager->loadStageSceneName());
        }
    }
    Shared<Keepers>().user.Delete();
    Init();
}

void SaveData::DeletePlayerPrefs() {
    Preferences::DeleteAll();
    Init();
}

void SaveData::DeleteAll() {
    // This already runs `Init`, which empties the list of stages, so the deletions that follow go
    // by path.
    DeletePlayerPrefs();
    DeleteSaveData();
}

void SaveData::Init() {
    Quillmoor::SaveFile::SetLogEnable(false);
    Keepers& keepers = Shared<Keepers>();
    // Takes the user's record from a newly built set, whose list of stages is empty; the stages
    // are set aside separately below.
    keepers.user = Keepers().user;
    keepers.forgotten.splice(keepers.forgotten.end(), keepers.stages);
}

} // namespace VavuroVero
