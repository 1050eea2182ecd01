/*
 * Copies a tree of scene objects in two passes. CopyShape makes the objects, transforms and
 * components and notes in the remap which copy stands for which original; CopyTree then copies the
 * described fields of each component pair. The fields wait until the whole tree exists, so that a
 * reference to a part further on can already be mapped to its copy.
 */
#include "engine/scene/copy.h"

#include "engine/content/type_info.h"
#include "engine/core/shared.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct Pair {
    const Component* original;
    Component* copy;
};

SceneObject& CopyShape(const SceneObject& original, Remap& remap, std::vector<Pair>& pairs) {
    World& world = Shared<World>();
    SceneObject& copy = world.MakeObject(original.name());
    copy.SetActive(original.isActiveSelf());
    copy.SetLayer(original.layer());
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    remap.Add(original, copy);
    remap.Add(from, to);

    copy.ReserveComponents(original.components().size());
    for (const auto& component : original.components()) {
        // The new object already has its transform, filled above, so attaching another would
        // double it.
        if (component.get() == &from || !component->isAlive()) continue;
        const TypeInfo& type = component->type();
        Component& made = copy.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.make().release())), type);
        made.SetEnabled(component->enabled());
        remap.Add(*component, made);
        pairs.push_back({component.get(), &made});
    }
    // Each child's subtree is complete before it is placed under its parent. The root itself is
    // placed nowhere, which leaves that to the caller.
    for (const Transform* child : from.children()) world.Place(CopyShape(child->gameObject(), remap, pairs), &to);
    return copy;
}

} // namespace

void CollectTree(SceneObject& root, std::vector<SceneObject*>& objects) {
    objects.push_back(&root);
    for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), objects);
}

SceneObject& CopyTree(const SceneObject& original) {
    Remap remap;
    return CopyTree(original, remap);
}

SceneObject& CopyTree(const SceneObject& original, Remap& remap) {
    std::vector<Pair> pairs;
    SceneObject& root = CopyShape(original, remap, pairs);
    for (const auto [from, to] : pairs) {
        from->type().description().Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), remap);
    }
    return root;
}

} // namespace Engine
