// The runtime's own throw, wrapped so that every throw leaves its stack behind for the log. This file includes no
// header of the runtime's, whose declaration of the same function would clash.

#include <typeinfo>

#include <dlfcn.h>

#include "engine/core/stack_trace.h"

namespace {

using Throw = void (*)(void*, std::type_info*, void (*)(void*));

Throw RealThrow() {
    static const auto real = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    return real;
}

} // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)
extern "C" [[noreturn]] void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
    Engine::StackTrace::Detail::Capture(thrown, __builtin_return_address(0));
    RealThrow()(thrown, type, destroy);
    __builtin_unreachable();
}
