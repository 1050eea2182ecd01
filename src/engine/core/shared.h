#pragma once

#include <memory>

namespace Engine {

namespace Detail {

/// Hands `instance` to the running engine, which clears `*slot` when it lets go of it.
void Keep(void** slot, std::shared_ptr<void> instance);

template <class T>
inline void* sharedSlot = nullptr;
template <class T>
inline void* deviceSlot = nullptr;

} // namespace Detail

/// The running engine's one `T`, made on first use: the home of systems and of class-wide state. They are destroyed
/// after every scene object and asset, the newest first.
template <class T>
T& Shared() {
    if (!Detail::sharedSlot<T>) Detail::Keep(&Detail::sharedSlot<T>, std::make_shared<T>());
    return *static_cast<T*>(Detail::sharedSlot<T>);
}

/// The device or outside service given to `Runtime::Provide`; null when there is none.
template <class Interface>
Interface* Device() {
    return static_cast<Interface*>(Detail::deviceSlot<Interface>);
}

} // namespace Engine
