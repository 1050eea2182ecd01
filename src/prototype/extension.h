#pragma once

#include "engine/input/pointer_event.h"

namespace Quillmoor::Prototype::Extension {

/// The same event seen as a pointer's. Throws std::bad_cast for any other kind of event.
const Engine::PointerEvent& ToPointer(const Engine::InterfaceEvent& data);

} // namespace Quillmoor::Prototype::Extension
