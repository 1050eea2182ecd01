#include "behaviours/register.h"

namespace Quillmoor {

void RegisterBehaviours(Engine::Registry&) {}

} // namespace Quillmoor
