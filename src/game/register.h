#pragma once

namespace Engine {
class Registry;
}

namespace VavuroVero {

/// Makes this layer's components and assets known to content files.
void RegisterGame(Engine::Registry& registry);

} // namespace VavuroVero
