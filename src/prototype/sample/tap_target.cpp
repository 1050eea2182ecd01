/*
 * Turns a click on the object into `onTap`, ignoring the pointer's details.
 */
#include "prototype/sample/tap_target.h"

namespace Quillmoor::Prototype {

void TapTarget::OnPointerClick(const Engine::PointerEvent&) { onTap(); }

} // namespace Quillmoor::Prototype
