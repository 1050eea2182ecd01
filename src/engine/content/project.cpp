/*
 * Reads "project.json" as an ordinary asset: Describe ties its keys to the fields, and Current
 * asks Content for it and fails if there is none.
 */
#include "engine/content/project.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/scene/layers.h"

namespace Engine {

void Project::Describe(Fields<Project>& fields) {
    fields.Add("identifier", &Project::identifier);
    fields.Add("version", &Project::version);
    fields.Add("layers", &Project::layers);
    fields.Add("scenes", &Project::scenes);
}

const Project& Project::Current() {
    if (const auto project = Content::Load<Project>("project")) return *project;
    const auto& folders = Runtime::Current().options().contentFolders;
    throw ContentError("There is no project.json in the content folder " + (folders.empty() ? "" : folders.back()));
}

void Project::OnLoad() {
    // Runs after the fields are filled. The library catches this plain exception and adds the
    // file's name.
    if (layers.size() > Layers::Count) throw std::runtime_error("there can be at most 32 layers");
}

} // namespace Engine
