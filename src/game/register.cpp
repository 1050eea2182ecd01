#include "game/register.h"

namespace VavuroVero {

void RegisterGame(Engine::Registry&) {}

} // namespace VavuroVero
