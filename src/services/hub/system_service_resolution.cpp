/*
 * Chooses render density, anti-aliasing and shadow cascades, and moves them up or down by the
 * measured frame rate. MeasureScreen must run first, because the scales are worked out from the
 * size and dpi it stores. TryChangeResolution turns a frame time into new levers by comparing it
 * with the previous measurement in _saveData. TryUpdateResolution then applies and saves them if
 * they differ from the stored ones.
 */
#include <algorithm>
#include <numbers>

#include "engine/graphics/quality.h"
#include "engine/graphics/screen.h"
#include "services/common.h"
#include "services/hub/system_service.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

int RefreshRate() { return Math::RoundToInt(Screen::refreshRate()); }

/// The index of the asset with the smallest shadow map that exceeds `pixels`, or -1.
int FindSmallestAbove(std::span<const Ref<Quality>> assets, float pixels) {
    int found = -1;
    for (int i = 0; i < std::ssize(assets); ++i) {
        const int size = assets[i]->shadowMapSize;
        // Strictly above: of maps sized 1024 and 2048, 1024 pixels picks the 2048 one. Equal sizes
        // keep the earlier index.
        if (static_cast<float>(size) > pixels && (found < 0 || size < assets[found]->shadowMapSize)) found = i;
    }
    return found;
}

} // namespace

void ResolutionSettings::Describe(Fields<ResolutionSettings>& fields) {
    fields.Add("urpAssets", &ResolutionSettings::urpAssets);
    fields.Add("defaultUrpDpi", &ResolutionSettings::defaultUrpDpi);
    fields.Add("highFpsRatioThreshold", &ResolutionSettings::highFpsRatioThreshold);
    fields.Add("lowFpsRatioThreshold", &ResolutionSettings::lowFpsRatioThreshold);
    fields.Add("resolutionPremium", &ResolutionSettings::resolutionPremium);
    fields.Add("shadowDistanceCasceded", &ResolutionSettings::shadowDistanceCasceded);
    fields.Add("shadowDistanceNonCasceded", &ResolutionSettings::shadowDistanceNonCasceded);
    fields.Add("minVmin", &ResolutionSettings::minVmin);
    fields.Add("shadowCascadeEnabled", &ResolutionSettings::shadowCascadeEnabled);
}

void SystemService::MeasureScreen() {
    Time::SetTargetFrameRate(RefreshRate());
    Log::Info("SystemService.ManualStart: refreshRate={}", Time::targetFrameRate());
    _physicalWidth = Screen::width();
    _physicalHeight = Screen::height();
    // A reported dpi that is zero, negative, NaN or infinite gives way to the display mode's,
    // because UpdateResolution divides by this value.
    _physicalDpi = Screen::dpi() > 0 && std::isfinite(Screen::dpi()) ? Screen::dpi() : DisplayMode().dpi;
}

float SystemService::UpdateResolution(float density, int msaa, bool cascades) {
    const auto width = static_cast<float>(_physicalWidth);
    const auto height = static_cast<float>(_physicalHeight);
    const float leastScale = static_cast<float>(_resolutionSettings.minVmin) / std::min(width, height);
    // The floor keeps the shorter side at minVmin or more. On a 1000x2000 screen of 400 dpi with
    // minVmin 500, a density of 100 asks for 0.25 but gets 0.5.
    const float wantedScale = std::max(density / _physicalDpi, leastScale);
    const float longest = wantedScale * std::max(width, height);
    // Only the render size is capped at the physical one; the asset above is chosen by the
    // uncapped length.
    const float scale = std::min(wantedScale, 1.0f);

    const auto& assets = _resolutionSettings.urpAssets;
    if (assets.empty()) throw std::runtime_error(fmt::format("解像度がありえない: {}", longest));
    const int index = FindSmallestAbove(assets, longest);
    const auto shadowMapSize = [](const Ref<Quality>& asset) { return asset->shadowMapSize; };
    // When no shadow map exceeds the length, the largest one serves. The list can't be empty here,
    // or max_element would yield nothing to dereference.
    const Ref<Quality> quality = index >= 0 ? assets[index] : *std::ranges::max_element(assets, {}, shadowMapSize);
    quality->samples = msaa == 2 || msaa == 4 ? msaa : 1;
    quality->shadowCascades = cascades ? 2 : 1;
    quality->shadowDistance = ShadowDistance(cascades);

    const Vector2Int size{RoundUp4(Math::CeilToInt(scale * width)), RoundUp4(Math::CeilToInt(scale * height))};
    Log::Info("SetReso: {}x{} physicalDpi={} settingDpi={} {}x{} scale={} shadow={} msaa={} index={} cascadeS={}",
              size.x, size.y, _physicalDpi, density, width, height, scale, quality->shadowMapSize, quality->samples,
              index, LogText(cascades));
    // The window may have been resized since the start; it keeps the share that was worked out for it then.
    const Vector2 growth = Vector2(Screen::size()) / Vector2(width, height);
    // A width of 500 worked out for a 1000 pixel window becomes 250 once the window is 500 wide.
    Screen::SetRenderSize(glm::round(Vector2(size) * growth));
    quality->renderScale = 1;
    Quality::SetActive(quality);
    // Gives the density reached, not the one asked for: 418 on a 400 dpi screen comes back as 400.
    // Once that is stored, UpResolution can move on to anti-aliasing.
    return _physicalDpi * scale;
}

float SystemService::ShadowDistance(bool cascades) const {
    return _shadowDistanceOverride > 0 ? _shadowDistanceOverride : _resolutionSettings.GetShadowDistance(cascades);
}

// Takes effect at once on the active quality, and later resolution changes keep it through
// ShadowDistance. Zero or less goes back to the settings' distance.
void SystemService::SetShadowDistanceOverride(float distance) {
    _shadowDistanceOverride = distance;
    Quality::Active()->shadowDistance = ShadowDistance(_saveData.shadowCascadeEnabled);
}

void SystemService::TryChangeResolution(double averageFrameMilliseconds) {
    // Written as a negation so that NaN is turned away along with zero and negatives.
    if (!(averageFrameMilliseconds > 0)) return;
    const auto fps = static_cast<float>(1000 / averageFrameMilliseconds);
    const auto refreshRate = static_cast<float>(RefreshRate());
    Log::Info("TryChangeResolution fps={} <- {} dpi={} <- {}", fps, _saveData.prevFps, _saveData.urpDpi,
              _saveData.prevUrpDpi);

    RenderLevers levers = storedLevers();
    if (fps >= refreshRate * _resolutionSettings.highFpsRatioThreshold) {
        UpResolution(levers);
        // Below 1/√2 of the physical density less than half the pixels are drawn, so a second step
        // follows. At 400 dpi, 200 becomes 220, which is under 283, and then 242.
        if (levers.density < _physicalDpi / std::numbers::sqrt2_v<float>) UpResolution(levers);
    } else {
        StepByLastChange(levers, fps, refreshRate);
    }
    // Must precede TryUpdateResolution, which overwrites urpDpi: the next call needs the density
    // from before this change.
    _saveData.prevFps = fps;
    _saveData.prevUrpDpi = _saveData.urpDpi;
    TryUpdateResolution(levers, fps);
}

void SystemService::StepByLastChange(RenderLevers& levers, float fps, float refreshRate) const {
    // With no earlier measurement the refresh rate stands in, so a first 50 fps at 60 Hz steps
    // down.
    const float previousFps = _saveData.prevFps > 0 ? _saveData.prevFps : refreshRate;
    const int density = Math::ToInt(levers.density);
    const int previousDensity = _saveData.prevUrpDpi > 0 ? Math::ToInt(_saveData.prevUrpDpi) : density;
    const float premium = _resolutionSettings.resolutionPremium;

    // With a premium of 5 and 40 fps before the cut, 46 leads to another cut and 44 to a step up.
    if (density < previousDensity) {
        // A cut that bought speed is followed by another; one that did not is undone.
        return fps - premium > previousFps ? DownResolution(levers) : UpResolution(levers);
    }
    // After a raise, a loss smaller than the premium is accepted: with 5, going from 50 to 47 fps
    // still steps up.
    const float allowance = density > previousDensity ? premium : 0;
    if (fps + allowance > previousFps) return UpResolution(levers);
    DownResolution(levers);
    if (fps < refreshRate * _resolutionSettings.lowFpsRatioThreshold) DownResolution(levers);
}

// Spends spare speed in a fixed order: density up to the physical one, then samples up to 4, then
// cascades if the settings allow them. DownResolution gives them back in reverse.
void SystemService::UpResolution(RenderLevers& levers) const {
    if (levers.density < _physicalDpi) {
        levers.density *= 1.1f;
    } else if (levers.msaa < 4) {
        levers.msaa *= 2;
    } else if (_resolutionSettings.shadowCascadeEnabled) {
        levers.cascades = true;
    }
}

void SystemService::DownResolution(RenderLevers& levers) {
    if (levers.cascades) {
        levers.cascades = false;
    } else if (levers.msaa >= 2) {
        levers.msaa /= 2;
    } else {
        // No lower limit applies here; minVmin sets it in UpdateResolution.
        levers.density *= 0.9f;
    }
}

void SystemService::TryUpdateResolution(const RenderLevers& levers, float fps) {
    const RenderLevers old = storedLevers();
    if (levers == old) return;
    _saveData.urpDpi = UpdateResolution(levers.density, levers.msaa, levers.cascades);
    Log::Info("TryChangeReso: fps={:.2f} dpi: {} -> {} aa: {} -> {} shadow: {} -> {}", fps, old.density,
              _saveData.urpDpi, old.msaa, levers.msaa, LogText(old.cascades), LogText(levers.cascades));
    _saveData.msaa = levers.msaa;
    _saveData.shadowCascadeEnabled = levers.cascades;
    Save();
}

} // namespace Velmora::HyperCasual
