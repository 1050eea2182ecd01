#include "engine/register.h"

#include "engine/content/register.h"
#include "engine/input/register.h"

namespace Engine {

void RegisterEngine(Registry& registry) {
    // In the order in which the modules build on each other.
    RegisterContent(registry);
    RegisterInput(registry);
}

} // namespace Engine
