#pragma once

#include "engine/core/shared.h"
#include "engine/graphics/system_info.h"

namespace Velmora {

/// For clients whose reach is not the machine's.
class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool isReachable() const = 0;
};

/// The provided answer, or else whether the machine is on some network.
inline bool IsInternetReachable() {
    const auto* reachability = Engine::Device<IReachability>();
    return reachability ? reachability->isReachable() : Engine::SystemInfo::isOnline();
}

} // namespace Velmora
