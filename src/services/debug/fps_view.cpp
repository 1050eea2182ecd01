/*
 * Keeps two running figures of the frame time and writes them as frame rates, with screen and
 * service data, into a debug text. The figures are updated even while the view is hidden, so they
 * are current when `Show` enables it.
 */
#include "services/debug/fps_view.h"

#include <fmt/format.h>

#include "engine/graphics/screen.h"
#include "services/debug/debug_text.h"
#include "services/hub/system_service.h"

namespace Velmora::HyperCasual {

using namespace Engine;

void FpsView::Describe(Fields<FpsView>& fields) {
    fields.Add("text", &FpsView::_text);
    fields.Add("spikePower", &FpsView::_spikePower);
    fields.Add("interpolation", &FpsView::_interpolation);
}

void FpsView::Show(const SystemService& systemService) {
    _systemService = systemService;
    _text->SetEnabled(true);
}

void FpsView::Hide() { _text->SetEnabled(false); }

bool FpsView::Visible() const { return _text->enabled(); }

void FpsView::OnUpdate() {
    const float deltaTime = Time::unscaledDeltaTime();
    _frameTime = Math::Lerp(_frameTime, deltaTime, _interpolation);
    // Raising to a power lets long frames dominate, and the root below undoes it. With the default
    // settings, one frame of 0.1 s after a steady 60 FPS brings AVG to 48.0 but SPK to about 14.5.
    _frameTimePowered = Math::Lerp(_frameTimePowered, std::pow(deltaTime, _spikePower), _interpolation);
    if (!Visible() || !_systemService) return;

    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), "AVG: {:.1f}\nSPK: {:.1f}\n{}x{}({})\nadT: {:.1f}", 1 / _frameTime,
                   1 / std::pow(_frameTimePowered, 1 / _spikePower), Screen::width(), Screen::height(),
                   _systemService->ScreenDpi(), _systemService->InterstitialTimer());
    _text->SetText({text.data(), text.size()});
}

} // namespace Velmora::HyperCasual
