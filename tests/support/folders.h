#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A path in the checkout: "assets", "tests/toolkit/fixtures/save".
std::string InProject(std::string_view path);

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }
    /// Makes the folders on the way too.
    void Write(std::string_view name, std::string_view bytes) const;

private:
    std::string _path;
};

} // namespace Testing
