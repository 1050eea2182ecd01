/*
 * Turns a JSON value into the object that a reference field should hold. An asset may be written
 * in place or named by its path, and "@" marks a path where a scene object or component is wanted.
 * Any other text names an object of the same file: FindNearest widens the search step by step,
 * SearchDown goes through one subtree level by level, and Match picks the wanted part. The scope's
 * owner must be set before such names are resolved.
 */
#include "engine/content/references.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/content/object_loader.h"
#include "engine/core/shared.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The shallowest object in or below `level` at which the path starts.
Transform* SearchDown(std::vector<Transform*> level, const Reader& reader) {
    const std::string_view path = reader.Text();
    const size_t slash = path.find('/');
    while (!level.empty()) {
        Transform* found = nullptr;
        std::vector<Transform*> below;
        for (Transform* candidate : level) {
            // Collected before the name is tested, so that the level below is complete even when
            // this candidate is skipped.
            below.insert(below.end(), candidate->children().begin(), candidate->children().end());
            if (candidate->name() != path.substr(0, slash)) continue;
            // For "Arm/Hand" a candidate called "Arm" counts only if it has the "Hand" below it;
            // otherwise the search goes on past it.
            Transform* end = slash == path.npos ? candidate : candidate->FindChild(path.substr(slash + 1)).get();
            // Only matches at the same depth compete. A deeper one is never reached, because the
            // shallower has already been returned.
            if (end && found)
                reader.Fail(fmt::format("\"{}\" could mean several objects; give more of its path", path));
            if (end) found = end;
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

/// Looks below the owner, then below its parent, and so on out to the whole file.
Transform* FindNearest(const Reader& reader) {
    const ContentScope& scope = reader.scope();
    if (!scope.owner) return nullptr;
    // A text that starts with a dot is followed from the owner alone, without widening.
    if (reader.Text().starts_with('.')) return scope.owner->transform().FindChild(reader.Text()).get();

    // Each turn starts one parent further out, and the start itself may match, so the nearest
    // object of that name wins.
    for (Transform* around = &scope.owner->transform(); around; around = around->parent().get()) {
        if (Transform* found = SearchDown({around}, reader)) return found;
    }
    std::vector<Transform*> roots;
    roots.reserve(scope.roots.size());
    for (SceneObject* root : scope.roots) roots.push_back(&root->transform());
    // The roots form one level together, so two that match equally fail as ambiguous.
    return SearchDown(std::move(roots), reader);
}

} // namespace

Object* ResolveReference(const Reader& reader, const Wanted& wanted) {
    // A record has no scope to search, so its references read as null.
    if (reader.isNull() || !reader.isContent()) return nullptr;
    if (wanted.isAsset && reader.isObject()) return &Shared<Library>().ReadInPlace(reader, wanted);

    const std::string_view text = reader.Text();
    // An asset's path may go without "@", since an asset is never looked for among the file's
    // objects.
    if (wanted.isAsset || text.starts_with('@')) {
        const std::string_view path = text.substr(text.starts_with('@') ? 1 : 0);
        Object* loaded = Content::Load(path, wanted);
        if (!loaded) reader.Fail(fmt::format("there is no {} at \"{}\"", TypeName(wanted.type), path));
        return loaded;
    }

    const Transform* found = FindNearest(reader);
    if (!found) reader.Fail(fmt::format("there is no object \"{}\"", text));
    Object* match = Match(found->gameObject(), wanted);
    if (!match) reader.Fail(fmt::format("\"{}\" has no {}", text, TypeName(wanted.type)));
    return match;
}

} // namespace Engine
