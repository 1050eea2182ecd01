#pragma once

namespace Engine {
class Registry;
}

namespace Quillmoor {

/// Makes this layer's components and assets known to content files.
void RegisterToolkit(Engine::Registry& registry);

} // namespace Quillmoor
