#pragma once

#include <string>
#include <string_view>

#include "engine/content/fields_fwd.h"

namespace VavuroVero {

class StageData;

/// Hands out each stage's record, loading it once, and writes it back on request.
namespace SaveData {

namespace User {
struct Data {
    static void Describe(Engine::Fields<Data>&) {}
};
} // namespace User

std::string GetStageDataFileName(std::string_view name);
/// The same record for the same name, for as long as the engine runs or until it is deleted.
StageData& GetStage(std::string_view name);
/// A record that `GetStage` did not give is ignored.
void Save(const StageData& data);

User::Data& user();
void SaveUser();

// Maintenance. A record that is deleted stays usable in memory, but is never written again.
void Delete(const StageData& data);
void TryDeleteStage(std::string_view name);
/// Deletes the saves of the loaded scenes and of the stages they name, and the user's.
void DeleteSaveData();
void DeletePlayerPrefs();
void DeleteAll();
/// Forgets every record handed out.
void Init();

} // namespace SaveData

} // namespace VavuroVero
