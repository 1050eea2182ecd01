/*
 * Simulates full-screen advertisements on the frame clock. Load sets a countdown, Advance runs it
 * to zero, which means ready, and Show spends it on a card that later Advance calls drive until it
 * ends. Load does nothing until an Advance has followed Start.
 */
#include "platform/services/local_ads.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/input/pointer_router.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr float LoadSeconds = 0.5f;

} // namespace

void LocalAds::Advance(float seconds) {
    _isStarted = _isStarting;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        std::optional<float>& load = loadOf(format);
        // Zero is skipped, so onLoaded comes once for a load: with steps of 0.3, 0.5 falls to 0.2,
        // then to 0 and calls back.
        if (!load || *load == 0) continue;
        load = std::max(*load - seconds, 0.0f);
        if (*load == 0) callbacks(format).onLoaded();
    }
    AdvanceCard(seconds);
}

void LocalAds::AdvanceCard(float seconds) {
    if (!_card) return;
    // A finger that was down already would otherwise go on steering the game underneath.
    if (std::exchange(_isCardNew, false)) Shared<PointerRouter>().CancelPresses();

    const AdCard::State state = _card->Advance(seconds);
    if (state == AdCard::State::Showing) return;
    // The card goes before the callbacks run, because Show throws while one remains and a callback
    // may want to show the next.
    _card.reset();
    auto& shown = callbacks(_shownFormat);
    if (state == AdCard::State::Watched && _shownFormat == AdFormat::Rewarded) shown.onRewardReceived();
    shown.onClosed();
}

void LocalAds::Start() {
    _isStarting = true;
    AdCard::Prepare();
}

void LocalAds::Load(AdFormat format, std::string_view) {
    if (_isStarted && !loadOf(format)) loadOf(format) = LoadSeconds;
}

bool LocalAds::IsReady(AdFormat format, std::string_view) const { return _loads.at(static_cast<size_t>(format)) == 0; }

void LocalAds::Show(AdFormat format, std::string_view unitId, std::string_view) {
    if (_card || !IsReady(format, unitId)) throw std::logic_error("No advertisement can be shown now.");
    // Showing spends the load, so this format needs a new Load before it is ready again.
    loadOf(format).reset();
    _card.emplace(format == AdFormat::Rewarded);
    _shownFormat = format;
    _isCardNew = true;
}

void LocalAds::ShowMediationDebugger() {
    const auto stateOf = [this](AdFormat format) {
        return !loadOf(format) ? "idle" : *loadOf(format) > 0 ? "loading" : "ready";
    };
    Log::Info("Advertisements are local. Interstitial: {}; rewarded: {}.", stateOf(AdFormat::Interstitial),
              stateOf(AdFormat::Rewarded));
}

} // namespace Platform
