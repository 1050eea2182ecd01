/*
 * Counts frames until a window of unscaled time has run out, publishes the rate and starts the
 * next window; watchers collect those rates and report their average.
 */
#include "behaviours/diagnostics/fps.h"

#include <numeric>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"

namespace Quillmoor {
using namespace Engine;

void FPS::Update() {
    // Stores this frame's number and compares the previous one in one step. A second call in the
    // same frame is not counted, as it would raise the rate.
    if (std::exchange(meter()._lastUpdateFrame, Time::frameCount()) == Time::frameCount()) {
        Log::Error("同じフレームでUpdateが複数呼ばれています");
        return;
    }
    meter().CountFrame();
}

void FPS::CountFrame() {
    _remainNextCalc -= Time::unscaledDeltaTime();
    ++_count;
    if (_remainNextCalc > 0) return;

    // A window of no length measures each frame by itself.
    _fps = Math::ToInt(_seconds > 0 ? static_cast<float>(_count) / _seconds : 1 / Time::unscaledDeltaTime());
    _count = 0;
    _remainNextCalc = _seconds;
    _onUpdateFPS(*_fps);
}

FPSWatcher::FPSWatcher(int count) : _count(count) { FPS::onUpdateFPS().Add(this, &FPSWatcher::OnUpdateFPS); }

void FPSWatcher::OnUpdateFPS(int fps) {
    _fpsList.push_back(fps);
    if (std::ssize(_fpsList) < _count) return;
    // With a count of 3, the rates 60, 58 and 62 report 60.
    const long long average = std::accumulate(_fpsList.begin(), _fpsList.end(), 0LL) / std::ssize(_fpsList);
    _fpsList.clear();
    onWatchFPS(static_cast<int>(average));
}

} // namespace Quillmoor
