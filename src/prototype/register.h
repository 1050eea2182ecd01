#pragma once

namespace Engine {
class Registry;
}

namespace Quillmoor::Prototype {

/// Makes this layer's components and assets known to content files.
void RegisterPrototype(Engine::Registry& registry);

} // namespace Quillmoor::Prototype
