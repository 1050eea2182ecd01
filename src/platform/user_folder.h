#pragma once

#include <string>

namespace Platform {

/// Where this user's saves live. Throws when the system offers no such place.
std::string UserDataFolder();

} // namespace Platform
