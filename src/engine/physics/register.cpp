/*
 * Enters the physics settings and components in the registry, each under a fixed name. A name that
 * content already uses cannot change without changing that content.
 */
#include "engine/physics/register.h"

#include "engine/content/registry.h"
#include "engine/physics/body.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

void RegisterPhysics(Registry& registry) {
    registry.Add<PhysicsSettings>("PhysicsSettings");
    registry.Add<Body>("Body");
    // Collider is abstract, so only its concrete shapes are entered.
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<ConvexCollider>("ConvexCollider");
    registry.Add<CharacterJoint>("CharacterJoint");
    registry.Add<PhysicsRaycaster>("PhysicsRaycaster");
}

} // namespace Engine
