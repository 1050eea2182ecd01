/*
 * Narrows an interface event by reference, so a mismatch throws rather than giving null.
 */
#include "prototype/extension.h"

namespace Quillmoor::Prototype::Extension {

const Engine::PointerEvent& ToPointer(const Engine::InterfaceEvent& data) {
    return dynamic_cast<const Engine::PointerEvent&>(data);
}

} // namespace Quillmoor::Prototype::Extension
