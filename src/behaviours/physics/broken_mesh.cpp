/*
 * Records where each piece of a broken mesh rests and can put it back there. AddRigidbodies and
 * AddMeshColliders fit out the children but leave the stored lists alone, so Prepare must run
 * after them for the new parts to be listed. ToDefault then works only from the poses that Prepare
 * stored.
 */
#include "behaviours/physics/broken_mesh.h"

#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/graphics/model_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void BrokenMesh::Describe(Fields<BrokenMesh>& fields) {
    fields.Add("_renderers", &BrokenMesh::_renderers);
    fields.Add("_rigidbodies", &BrokenMesh::_rigidbodies);
    fields.Add("_colliders", &BrokenMesh::_colliders);
    fields.Add("_rigidbodyPRS", &BrokenMesh::_rigidbodyPRS);
    fields.Method("Prepare", &BrokenMesh::Prepare);
    fields.Method("AddRigidbodies", &BrokenMesh::AddRigidbodies);
    fields.Method("AddMeshColliders", &BrokenMesh::AddMeshColliders);
}

void BrokenMesh::Prepare() {
    _renderers = FindAllInChildren<Renderer>();
    _rigidbodies = FindAllInChildren<Body>();
    _colliders = FindAllInChildren<Collider>();
    // Poses are taken as they are now, so running this after the pieces have scattered makes the
    // scattered layout the rest.
    _rigidbodyPRS.Clear();
    for (const Ref<Body>& body : _rigidbodies) _rigidbodyPRS.Set(body, PRSExtensions::GetLocalPRS(body->transform()));
}

void BrokenMesh::AddRigidbodies() {
    for (const Ref<Renderer>& renderer : FindAllInChildren<Renderer>()) renderer->gameObject().FindOrAdd<Body>();
}

void BrokenMesh::AddMeshColliders() {
    for (const Ref<ModelRenderer>& renderer : FindAllInChildren<ModelRenderer>()) {
        SceneObject& piece = renderer->gameObject();
        const ModelPiece* mesh = renderer->piece();
        if (piece.Find<ConvexCollider>() || !mesh) continue;
        const std::vector<Vector3> points = mesh->points();
        if (points.empty()) continue;
        piece.Add<ConvexCollider>([&](ConvexCollider& collider) { collider.SetPoints(points); });
    }
}

BrokenMesh& BrokenMesh::ToDefault() {
    for (const auto& [body, rest] : _rigidbodyPRS) {
        // A body can be gone since Prepare; its entry is skipped.
        if (!body) continue;
        // Once kinematic, the body is no longer moved by forces or gravity, so the restored pose
        // holds.
        body->SetKinematic(true);
        rest.SetLocal(body->transform());
    }
    return *this;
}

} // namespace Quillmoor
