/*
 * Hooks input into the frame: one step reads the events, another routes the pointer events that
 * were read.
 */
#include "engine/input/register.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"

namespace Engine {

void RegisterInput(Registry&) {
    Runtime& runtime = Runtime::Current();
    runtime.At(FrameStep::Input, Input::Read);
    runtime.At(FrameStep::PointerEvents, [] { Shared<PointerRouter>().Route(); });
}

} // namespace Engine
