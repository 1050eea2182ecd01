#pragma once

#include "engine/scene/lookup.h"

namespace Engine {

/// The object's first `T` if that is running, else null.
template <class T, class Self>
T* FindRunning(const Lookup<Self>& object) {
    T* found = object.template Find<T>().get();
    return found && found->isRunning() ? found : nullptr;
}

} // namespace Engine
