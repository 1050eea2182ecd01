#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/graphics/system_info.h"

namespace Utils {

/// Whether the application's identifier contains "dev", in lower case.
inline bool IsDevelopmentBuild(std::string_view identifier = Engine::SystemInfo::identifier()) {
    return identifier.find("dev") != std::string_view::npos;
}

/// There is no editor, so this is `IsDevelopmentBuild`.
inline bool IsDevelopmentBuildOrEditor() { return IsDevelopmentBuild(); }

/// Marks an object that an edit-time command has changed. A running game never writes content back, so it does nothing.
inline void SetDirty(const Engine::Object&) {}

} // namespace Utils
