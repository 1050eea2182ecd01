#pragma once

#include <string>

namespace App {

/// An "assets" folder beside the program if there is one, else the one that it was built from.
std::string DefaultAssetFolder();

} // namespace App
