/*
 * Declares the hook through which RegisterEngine adds the 2D physics components.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterPhysics2D(Registry& registry);

} // namespace Engine
