/*
 * Enters the three navigation components in the registry, each under a string that matches its
 * class name.
 */
#include "engine/navigation/register.h"

#include "engine/content/registry.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"

namespace Engine {

void RegisterNavigation(Registry& registry) {
    registry.Add<NavSurface>("NavSurface");
    registry.Add<NavAgent>("NavAgent");
    registry.Add<NavObstacle>("NavObstacle");
}

} // namespace Engine
