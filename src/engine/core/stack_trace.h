#pragma once

#include <exception>
#include <string>

/// Where an exception came from, for the log and the crash reports.
namespace Engine::StackTrace {

/// The stack at the throw of `exception`, innermost frame first, a line each: file and line where the build has them,
/// then the function. An exception that this thread did not throw, or that was made without a throw, gives the stack
/// of whoever handed it to the log instead, which is where it is being reported. Only the log should call this.
std::string Of(const std::exception& exception);

/// The caller's stack, as above.
std::string Here();

namespace Detail {
/// Keeps the stack of a throw of that object, in this thread, from the frame that returns to `thrower` on. It
/// allocates nothing.
void Capture(const void* thrown, const void* thrower) noexcept;
} // namespace Detail

} // namespace Engine::StackTrace
