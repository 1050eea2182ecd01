/*
 * Switches scene objects on or off, sets the layer of a whole subtree by recursion, and tells
 * templates from objects in a scene.
 */
#include "utils/scene_objects.h"

#include "engine/scene/scene.h"

namespace Utils {
using namespace Engine;

void ChangeLayerWithChildren(SceneObject& object, int layer) {
    object.SetLayer(layer);
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) ChangeLayerWithChildren(transform.child(i).gameObject(), layer);
}

void SetActiveIfNot(SceneObject& object, bool active) {
    if (object.isActiveSelf() != active) object.SetActive(active);
}

bool SetActiveIfMe(SceneObject& self, Ref<SceneObject> other) {
    // A null `other` never matches, so it switches `self` off.
    const bool isMe = other == &self;
    self.SetActive(isMe);
    return isMe;
}

bool IsPrefab(const SceneObject& object) { return !object.scene(); }

} // namespace Utils
