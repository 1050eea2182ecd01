#pragma once

namespace Engine {

/// How an agent walks. Any of it may change at any time.
struct Gait {
    float speed = 3.5f;
    float acceleration = 12;
    /// Degrees a second; 0 leaves the rotation alone.
    float angularSpeed = 540;
    /// The agent stops this far before the end of its path.
    float stoppingDistance = 0;
    float radius = 0.3f;
    float height = 1.7f;
    /// Agents make way for those with a lower number.
    int avoidancePriority = 50;
};

} // namespace Engine
