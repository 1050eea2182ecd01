#pragma once

#include "engine/core/time.h"
#include "engine/math/vector.h"

/// Where a thrown body is `time` seconds after its launch.
namespace Utils::TrajectoryCalculate {

inline Engine::Vector3 Velocity(const Engine::Vector3& start, const Engine::Vector3& velocity,
                                const Engine::Vector3& gravity, float gravityScale, float time) {
    return start + velocity * time + gravity * 0.5f * gravityScale * (time * time);
}

/// The force acts for one physics step.
inline Engine::Vector3 Force(const Engine::Vector3& start, const Engine::Vector3& force, float mass,
                             const Engine::Vector3& gravity, float gravityScale, float time) {
    return Velocity(start, force / mass * Engine::Time::fixedDeltaTime, gravity, gravityScale, time);
}

} // namespace Utils::TrajectoryCalculate
