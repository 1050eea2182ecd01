/*
 * Names the common component searches, each of which runs at most once per behaviour, so a
 * component added after its first call is not noticed.
 */
#include "toolkit/components/qm_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics2d/collider_2d.h"

namespace Quillmoor {
using namespace Engine;

Ref<Renderer> QmBehaviour::_renderer() const { return ReturnOrGetChildren<Renderer>(); }

// The reference stays valid while other answers are added, because they live in a `std::list`.
// This answer is separate from that of `_renderer()`.
const std::vector<Ref<Renderer>>& QmBehaviour::_renderers() const { return ReturnsOrGetChildren<Renderer>(); }

Ref<Animator> QmBehaviour::_animator() const { return ReturnOrGetChildren<Animator>(); }

Ref<Body> QmBehaviour::_rigidbody() const { return ReturnOrGet<Body>(); }

Ref<Body2D> QmBehaviour::_rigidbody2D() const { return ReturnOrGet<Body2D>(); }

Ref<Collider> QmBehaviour::_collider() const { return ReturnOrGet<Collider>(); }

Ref<Collider2D> QmBehaviour::_collider2D() const { return ReturnOrGet<Collider2D>(); }

} // namespace Quillmoor
