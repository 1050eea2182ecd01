#pragma once

#include "engine/navigation/nav_agent.h"

namespace Utils {

/// Whether the agent is within its stopping distance and has either no path or come to a standstill.
inline bool IsReachedDestinationOrGaveUp(const Engine::NavAgent& agent) {
    return !agent.isPathPending() && agent.remainingDistance() <= agent.stoppingDistance &&
           (!agent.hasPath() || agent.velocity() == Engine::Vector3());
}

} // namespace Utils
