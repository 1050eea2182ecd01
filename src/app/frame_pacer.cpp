#include "app/frame_pacer.h"

#include <thread>
#include <utility>

#include "engine/core/time.h"

namespace App {

float FramePacer::WaitForNextFrame() {
    using Seconds = std::chrono::duration<double>;
    // A little short of the frame, so that a display at the same rate sets the pace and no refresh is missed.
    constexpr double Share = 0.95;
    if (const int rate = Engine::Time::targetFrameRate(); rate > 0) {
        std::this_thread::sleep_until(_previous + Seconds(Share / rate));
    }
    const auto now = std::chrono::steady_clock::now();
    return static_cast<float>(Seconds(now - std::exchange(_previous, now)).count());
}

} // namespace App
