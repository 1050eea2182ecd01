#pragma once

#include <vector>

namespace Engine {

class Remap;
class SceneObject;

/// Appends the object and everything below it, parents first.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& objects);

/// A copy of the object and everything below it, in no scene yet.
SceneObject& CopyTree(const SceneObject& original);
/// Also tells which part of the copy stands for which part of the original.
SceneObject& CopyTree(const SceneObject& original, Remap& remap);

} // namespace Engine
