#pragma once

#include <string_view>
#include <vector>

#include "engine/content/references.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;
struct ContentFile;

/// Builds a file's one object. `root` is set before any field is read, so that templates may refer to each other.
void LoadTemplate(ContentFile& file, std::string_view name, Ref<Object>& root);
/// Builds a scene file's objects, in no scene yet.
std::vector<SceneObject*> LoadSceneObjects(ContentFile& file);
/// The object itself or its first component that is what is wanted; null when none is.
Object* Match(Object& object, const Wanted& wanted);

} // namespace Engine
