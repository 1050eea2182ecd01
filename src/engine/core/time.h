#pragma once

#include <algorithm>
#include <ctime>

namespace Engine {

namespace Detail {

/// Written by the runtime alone, and reset when one starts.
struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
};

inline Clock clock;

} // namespace Detail

/// All in seconds. Inside a physics step, `deltaTime` and `time` are the step's.
namespace Time {

inline constexpr float fixedDeltaTime = 0.02f;
/// No frame moves game time on by more than this, before scaling.
inline constexpr float maximumDeltaTime = 1.0f / 3;

inline float deltaTime() { return Detail::clock.deltaTime; }
/// Neither scaled nor capped.
inline float unscaledDeltaTime() { return Detail::clock.unscaledDeltaTime; }
inline double time() { return Detail::clock.time; }
inline double unscaledTime() { return Detail::clock.unscaledTime; }
/// The time up to which physics has been simulated.
inline double fixedTime() { return Detail::clock.fixedTime; }
/// 1 during the first frame.
inline int frameCount() { return Detail::clock.frameCount; }

inline float timeScale() { return Detail::clock.timeScale; }
/// Kept within 0..100.
inline void SetTimeScale(float scale) { Detail::clock.timeScale = scale > 0 ? std::min(scale, 100.0f) : 0; }

/// 0 or less leaves the pace to the display.
inline int targetFrameRate() { return Detail::clock.targetFrameRate; }
inline void SetTargetFrameRate(int framesPerSecond) { Detail::clock.targetFrameRate = framesPerSecond; }

/// The processor time that the calling thread has taken so far, whatever else the machine runs: for measuring.
inline double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

} // namespace Time
} // namespace Engine
