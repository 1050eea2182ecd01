#pragma once

namespace Engine {

class Registry;

/// Makes the engine's own components and assets known to content files.
void RegisterEngine(Registry& registry);

} // namespace Engine
