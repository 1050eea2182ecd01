#pragma once

namespace Quillmoor::Prototype {

/// Marks a debugging method that a tool may offer with a choice of an enumeration's values. It carries nothing, and a
/// running game never reads it.
struct MethodWithEnumDebuggerAttribute {};

} // namespace Quillmoor::Prototype
