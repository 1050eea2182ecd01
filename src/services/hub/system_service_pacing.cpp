/*
 * Decides at each opportunity whether the player gets the review prompt, an interstitial or
 * neither, and passes the other ad calls on to the ad service. The prompt goes first and takes the
 * place of the interstitial; its flag in the save keeps it from coming again.
 */
#include "services/ads/ad_service.h"
#include "services/analytics/analytics.h"
#include "services/device/no_connection_window.h"
#include "services/hub/store_review.h"
#include "services/hub/system_service.h"
#include "services/sound/sound_manager.h"

namespace Velmora::HyperCasual {

using namespace Engine;

Routine SystemService::CoTryShowInterstitial(float interval, std::optional<std::string> placement) {
    // Cleared first, so that a call that shows nothing does not leave an earlier success behind.
    _lastInterstitialShown = false;
    if (_noConnectionWindow) co_await _noConnectionWindow->CoTryShow();

    if (!_saveData.reviewRequested && _saveData.totalPlayTime >= _reviewRequestTimeInSeconds) {
        // The hub runs the one flow, and whoever comes meanwhile waits for the same.
        if (!_review) _review = Run(CoReview());
        co_await _review;
    } else if (_interstitialTimer >= interval) {
        _soundManager->StopAll(false);
        Routine show = _adService->CoShowInterstitial(placement.value_or(""));
        co_await show;
        if (_adService->LastAdShown()) {
            // A show that failed keeps the timer, so the next call may try at once instead of
            // waiting a further `interval`.
            ResetInterstitialTimer();
            _lastInterstitialShown = true;
        }
    }
}

Routine SystemService::CoReview() {
    Log::Info("StoreReview: {} >= {}", _saveData.totalPlayTime, _reviewRequestTimeInSeconds);
    Routine flow = StoreReview::CoRequestReview();
    co_await flow;
    _analytics->AddEvent("zq_store_review");
    // Set even when the flow failed, since CoRequestReview reports errors without passing them on.
    _saveData.reviewRequested = true;
    Save();
}

Routine SystemService::CoShowRewarded(std::string placement) {
    return _adService->CoShowRewarded(std::move(placement));
}

void SystemService::LoadRewarded() { _adService->LoadRewarded(); }

bool SystemService::RewardedReady() const { return _adService->RewardedReady(); }

bool SystemService::InterstitialReady() const { return _adService->InterstitialReady(); }

bool SystemService::LastRewardedReceived() const { return _adService->LastRewardedReceived(); }

bool SystemService::AdPlaying() const { return _adService->Playing(); }

void SystemService::HideBanner() { _adService->HideBanner(); }

void SystemService::InitNoConnectionWindow(int toleranceSeconds) {
    // A second call keeps the window and only hands it the new tolerance.
    if (!_noConnectionWindow) _noConnectionWindow = NoConnectionWindow::Instantiate(_canvasTransform);
    _noConnectionWindow->ManualStart(toleranceSeconds);
}

} // namespace Velmora::HyperCasual
