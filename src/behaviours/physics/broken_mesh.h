#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "toolkit/collections/serializable_dictionary.h"
#include "toolkit/components/prs.h"

namespace Quillmoor {

/// The pieces of a mesh broken into bodies, and the pose in which each rests, so that it can be put back together.
class BrokenMesh final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<BrokenMesh>& fields);

    const std::vector<Engine::Ref<Engine::Renderer>>& renderers() const { return _renderers; }
    const std::vector<Engine::Ref<Engine::Body>>& rigidbodies() const { return _rigidbodies; }
    const std::vector<Engine::Ref<Engine::Collider>>& colliders() const { return _colliders; }

    /// Lists the parts on this object and its active children, and records each body's local pose as its rest.
    void Prepare();
    /// Gives a body to every object below that shows something and has none.
    void AddRigidbodies();
    /// Gives a convex collider round its mesh to every object below that shows a model and has no such collider yet.
    /// One without a model is skipped.
    void AddMeshColliders();
    /// Makes every recorded body kinematic and puts it back at rest.
    BrokenMesh& ToDefault();

private:
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::Ref<Engine::Body>> _rigidbodies;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    SerializableDictionary<Engine::Ref<Engine::Body>, PRS> _rigidbodyPRS;
};

} // namespace Quillmoor
