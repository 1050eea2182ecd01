#include "prototype/register.h"

namespace Quillmoor::Prototype {

void RegisterPrototype(Engine::Registry&) {}

} // namespace Quillmoor::Prototype
