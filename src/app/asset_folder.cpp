/*
 * Finds the content folder through the link that Linux keeps to the running program.
 */
#include "app/asset_folder.h"

#include <filesystem>

namespace App {

std::string DefaultAssetFolder() {
    std::error_code error;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
    // The error is tested first: a failed read leaves the relative path "assets", which could
    // match a folder in the working directory.
    return !error && std::filesystem::is_directory(beside, error) ? beside.string() : TARNWICK_ASSETS;
}

} // namespace App
