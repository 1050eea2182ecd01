#pragma once

#include <chrono>

namespace App {

/// Holds real frames to the engine's target frame rate.
class FramePacer {
public:
    /// Sleeps if the frame came early, and gives the seconds since the previous call.
    float WaitForNextFrame();

private:
    std::chrono::steady_clock::time_point _previous = std::chrono::steady_clock::now();
};

} // namespace App
