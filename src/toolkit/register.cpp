#include "toolkit/register.h"

namespace Quillmoor {

void RegisterToolkit(Engine::Registry&) {}

} // namespace Quillmoor
