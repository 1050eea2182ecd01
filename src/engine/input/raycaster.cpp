/*
 * Keeps a raycaster listed with the shared `PointerRouter` from its enabling to its disabling.
 */
#include "engine/input/raycaster.h"

#include "engine/core/shared.h"
#include "engine/input/pointer_router.h"

namespace Engine {

void Raycaster::OnEnable() { Shared<PointerRouter>().Add(*this); }

void Raycaster::OnDisable() { Shared<PointerRouter>().Remove(*this); }

} // namespace Engine
