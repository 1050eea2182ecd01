#include "services/register.h"

namespace Velmora {

void RegisterServices(Engine::Registry&) {}

} // namespace Velmora
