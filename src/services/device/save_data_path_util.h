#pragma once

#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace Velmora::SaveDataPathUtil {

inline std::string GetFolderPath() { return Engine::Runtime::Current().options().dataFolder; }
inline std::string MakeFullPath(std::string_view relativePath) { return Engine::Files::InDataFolder(relativePath); }

} // namespace Velmora::SaveDataPathUtil
