#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {

/// The settings in "project.json".
class Project final : public Asset {
public:
    static void Describe(Fields<Project>& fields);
    /// Throws ContentError when the content folder has none.
    static const Project& Current();

    /// The package name.
    std::string identifier;
    std::string version;
    /// Layer names by number.
    std::vector<std::string> layers;
    /// Scene names by build index.
    std::vector<std::string> scenes;

private:
    void OnLoad() override;
};

} // namespace Engine
