/*
 * Adds the 2D body and the three collider shapes to the registry, each under its own class name.
 */
#include "engine/physics2d/register.h"

#include "engine/content/registry.h"
#include "engine/physics2d/collider_2d.h"

namespace Engine {

void RegisterPhysics2D(Registry& registry) {
    registry.Add<Body2D>("Body2D");
    registry.Add<BoxCollider2D>("BoxCollider2D");
    registry.Add<CircleCollider2D>("CircleCollider2D");
    registry.Add<EdgeCollider2D>("EdgeCollider2D");
}

} // namespace Engine
