/*
 * Declares the function that adds the input steps to the runtime.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterInput(Registry& registry);

} // namespace Engine
