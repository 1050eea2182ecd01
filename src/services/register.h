#pragma once

namespace Engine {
class Registry;
}

namespace Velmora {

/// Makes this layer's components and assets known to content files.
void RegisterServices(Engine::Registry& registry);

} // namespace Velmora
