/*
 * Declares the function that adds the navigation components to a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterNavigation(Registry& registry);

} // namespace Engine
