/*
 * Gives tests paths in the project and a scratch folder that lasts as long as its object.
 */
#include "support/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

std::string InProject(std::string_view path) { return fs::path(TARNWICK_ROOT) / path; }

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "tarnwick-XXXXXX") {
    // mkdtemp fills in the six X's in place, so _path then holds the real name.
    if (!::mkdtemp(_path.data())) throw std::runtime_error("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace Testing
