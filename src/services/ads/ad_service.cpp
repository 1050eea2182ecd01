/*
 * Loads, shows and reports advertisements through the client, with a load timer for each
 * full-screen format. CoStart must finish before ManualUpdate does anything; from then on the
 * ticks start loads, poll for readiness and carry out a banner's hiding. A show sets the playing
 * flag and waits frame by frame until a close, a display failure or the emergency button clears
 * it. The client's callbacks and the show routines meet only in these flags and timers, so the
 * order in which they are set matters.
 */
#include "services/ads/ad_service.h"

#include "engine/audio/audio_system.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "services/analytics/analytics.h"
#include "services/client.h"
#include "services/common.h"
#include "services/device/reachability.h"
#include "services/keys/ad_keys.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

// The format's name in lower case, so Interstitial gives "interstitial".
std::string PlacementOf(AdFormat format) { return ToLower(std::string(EnumName(format))); }

} // namespace

void AdService::Describe(Fields<AdService>& fields) {
    fields.Add("emergencyNextButtonWaitTime", &AdService::_emergencyNextButtonWaitTime);
    fields.Add("checkLoadStateInterval", &AdService::_checkLoadStateInterval);
    fields.Add("emergencyNextButton", &AdService::_emergencyNextButton);
}

Routine AdService::CoStart(std::shared_ptr<Analytics> analytics, std::shared_ptr<const AdKeys> adKeys) {
    _analytics = std::move(analytics);
    _interstitial.unitId = adKeys->InterstitialAdUnitId().value_or("");
    _rewarded.unitId = adKeys->RewardedAdUnitId().value_or("");
    _bannerUnitId = adKeys->BannerAdUnitId().value_or("");
    // A new timer stands at 0, which counts as loading. Idle keeps the rewarded format out of the
    // queue until LoadRewarded asks for it.
    _rewarded.timer.SetIdle();
    _loadStateCheckTimer = _checkLoadStateInterval;
    _emergencyNextButton->onClick.Add(this, &AdService::OnEmergencyNext);
    ShowEmergencyButton(false);

    Routine startClient = CoStartClient(adKeys->AdSdkKey().value_or(""));
    co_await startClient;
    // Also reached when the client failed to start, since CoStartClient reports exceptions instead
    // of passing them on.
    _isReady = true;
}

Routine AdService::CoStartClient(std::string sdkKey) {
    if (sdkKey.empty()) {
        Log::Error("There is no advertisement SDK key, so initialisation is skipped.");
        co_return;
    }
    try {
        auto& client = Client<IAdClient>();
        client.SetSdkKey(sdkKey);
        client.Start();
        while (!client.isStarted()) co_await NextFrame();

        SubscribeBanner(client);
        SubscribeFullScreen(client, _interstitial);
        // Without a unit id the timer stays at 0, where CountDown never returns true, so no load
        // is requested.
        if (!_interstitial.unitId.empty()) _interstitial.timer.LoadAtNextTick();
        SubscribeFullScreen(client, _rewarded);
        ReadCountry(client);
    } catch (...) {
        ReportCurrentException();
    }
}

void AdService::SubscribeBanner(IAdClient& client) {
    if (_bannerUnitId.empty()) return;
    AdCallbacks& banner = client.callbacks(AdFormat::Banner);
    banner.onRevenuePaid.Add(this, [this](const AdInfo& info) {
        // A paid impression allows the next click to be reported again.
        _currentBannerClicked = false;
        ReportRevenue(AdFormat::Banner, info);
    });
    banner.onClicked.Add(this, [this] { ReportClickOnce(AdFormat::Banner, _currentBannerClicked); });
    // Subscribed before the banner is created, so that its first load cannot be missed. The
    // handler then removes itself, and later loads leave the visibility alone.
    _firstBannerLoad = banner.onLoaded.Add(this, [this, &client, &banner] {
        client.SetBannerVisible(_bannerUnitId, true);
        banner.onLoaded.Remove(_firstBannerLoad);
    });
    client.CreateBanner(_bannerUnitId, {0.75f, 0.75f, 0.75f, 0.75f});
}

void AdService::SubscribeFullScreen(IAdClient& client, FullScreenAd& ad) {
    if (ad.unitId.empty()) return;
    AdCallbacks& callbacks = client.callbacks(ad.format);
    callbacks.onDisplayFailed.Add(this, [this, &ad] { OnDisplayFailed(ad); });
    callbacks.onClosed.Add(this, [this, &ad] {
        // CoShow clears this flag at its start, so a caller can read the outcome once the show has
        // ended.
        _lastAdShown = true;
        OnEnd(ad);
    });
    callbacks.onRevenuePaid.Add(this, [this, &ad](const AdInfo& info) { ReportRevenue(ad.format, info); });
    callbacks.onLoadFailed.Add(this, [&ad] { OnLoadFailed(ad); });
    callbacks.onClicked.Add(this, [this, &ad] { ReportClickOnce(ad.format, _currentFullScreenAdClicked); });
    if (&ad == &_rewarded) callbacks.onRewardReceived.Add(this, [this] { _lastRewardedReceived = true; });
}

void AdService::ReadCountry(const IAdClient& client) {
    const std::string code = client.countryCode();
    // Looks for parts of the lower-case code, so "CN" and "CHN" both match.
    const auto contains = [lower = ToLower(code)](const char* part) { return lower.find(part) != std::string::npos; };
    _isInChina = contains("cn") || contains("chn") || contains("china");
    Log::Info("CountryCode: {} isInChina={}", code, LogText(_isInChina));
}

void AdService::ManualUpdate() {
    if (!_isReady) return;
    const float deltaTime = Time::unscaledDeltaTime();
    // One load at a time, and the one that the player asks for first.
    FullScreenAd& next = _rewarded.timer.isQueued() ? _rewarded : _interstitial;
    // While the rewarded timer is queued, the interstitial one stands still, even through a
    // rewarded back-off of up to 64 s. A timer that is already loading does not count down, so no
    // second request follows.
    if (next.timer.CountDown(deltaTime)) RequestLoad(next);

    _loadStateCheckTimer -= deltaTime;
    if (_loadStateCheckTimer <= 0) {
        // Polling is what makes a format ready: no handler here listens for a full-screen load.
        // Readiness can thus be noticed up to one interval late.
        CheckReadiness(_rewarded);
        CheckReadiness(_interstitial);
        _loadStateCheckTimer = _checkLoadStateInterval;
    }

    if (_bannerDisableRequested && !_bannerUnitId.empty()) {
        Guard([&] { Client<IAdClient>().SetBannerVisible(_bannerUnitId, false); });
        _bannerDisableRequested = false;
    }
}

void AdService::LoadRewarded() {
    // Acts on an idle or waiting timer. The failure count stays: after three failures and an 8 s
    // wait cut short, a fourth still waits 16 s.
    if (!_rewarded.timer.isReady() && !_rewarded.timer.isLoading()) _rewarded.timer.LoadAtNextTick();
}

void AdService::RequestLoad(FullScreenAd& ad) {
    if (!IsInternetReachable()) {
        // Being offline does not lengthen the wait. The count goes to 0, BackOff raises it to 1,
        // and the next try comes after 2 s each time.
        ad.timer.ForgetFailures();
        return OnLoadFailed(ad);
    }
    if (ad.format == AdFormat::Rewarded) Log::Info("LoadRewarded");
    // Set before the call, so that the back-off after a failed call is not overwritten.
    ad.timer.SetLoading();
    if (!Guard([&] { Client<IAdClient>().Load(ad.format, ad.unitId); })) OnLoadFailed(ad);
}

void AdService::CheckReadiness(FullScreenAd& ad) {
    if (!ad.timer.isLoading() || ad.unitId.empty()) return;
    Guard([&] {
        // A timer that is not yet ready stays loading and is asked about again at the next check.
        // SetReady also clears the failure count.
        if (Client<IAdClient>().IsReady(ad.format, ad.unitId)) ad.timer.SetReady();
    });
}

void AdService::OnLoadFailed(FullScreenAd& ad) {
    ad.timer.BackOff();
    Log::Info("{} Load Failed: {} t={}", EnumName(ad.format), ad.timer.failCount(), ad.timer.seconds());
}

Routine AdService::CoShowInterstitial(std::string placement) { return CoShow(&_interstitial, std::move(placement)); }

Routine AdService::CoShowRewarded(std::string placement) { return CoShow(&_rewarded, std::move(placement)); }

Routine AdService::CoShow(FullScreenAd* ad, std::string placement) {
    // Returns before the flags are reset, which still belong to the advertisement that is playing.
    if (_isPlaying) co_return;
    _lastAdShown = false;
    if (ad == &_rewarded) _lastRewardedReceived = false;

    if (ad->timer.isReady()) {
        // Must come before Show: if the call fails, OnDisplayFailed clears it and CoWaitAd falls
        // straight through its loop. Set afterwards, it would keep the routine waiting for an
        // advertisement that never opened.
        _isPlaying = true;
        _currentFullScreenAdClicked = false;
        if (!Guard([&] { Client<IAdClient>().Show(ad->format, ad->unitId, placement); })) OnDisplayFailed(*ad);
        co_await CoWaitAd();
    } else if (ad == &_interstitial && !ad->unitId.empty()) {
        _analytics->AddEvent("zq_interstitial_not_ready");
    }
    ShowEmergencyButton(false);
}

Routine AdService::CoWaitAd() {
    for (float elapsed = 0; _isPlaying;) {
        // Unscaled time, so a paused or slowed game does not delay the button. With the default of
        // 5, it appears in the first frame whose total reaches 5 s.
        elapsed += Time::unscaledDeltaTime();
        if (elapsed >= _emergencyNextButtonWaitTime) ShowEmergencyButton(true);
        co_await NextFrame();
    }
    ResetAudioDevice();
}

void AdService::OnInterstitialEnd() { OnEnd(_interstitial); }

void AdService::OnRewardedEnd() { OnEnd(_rewarded); }

void AdService::OnEnd(FullScreenAd& ad) {
    _isPlaying = false;
    // Relies on the reward being reported before the close. A rewarded format that has paid out
    // goes idle until it is asked for again; one closed early or failed, like any interstitial, is
    // queued to load at the next tick.
    if (&ad == &_rewarded && _lastRewardedReceived) {
        ad.timer.SetIdle();
    } else {
        ad.timer.LoadAtNextTick();
    }
}

void AdService::OnDisplayFailed(FullScreenAd& ad) {
    _analytics->AddErrorEvent(fmt::format("AddService.{}DisplayFailed", EnumName(ad.format)));
    OnEnd(ad);
}

// Ends the wait in CoWaitAd and counts as shown. The reward flag is left alone, so skipping grants
// nothing by itself.
void AdService::OnEmergencyNext() {
    _isPlaying = false;
    _lastAdShown = true;
    ShowEmergencyButton(false);
}

void AdService::ShowEmergencyButton(bool isShown) { _emergencyNextButton->gameObject().SetActive(isShown); }

bool AdService::AnyVisible() const { return _emergencyNextButton->gameObject().isActiveSelf(); }

void AdService::ReportRevenue(AdFormat format, const AdInfo& info) {
    // Written as a negation so that a NaN is dropped too, along with zero and negative amounts.
    if (!(info.revenue > 0)) return;
    _analytics->AddRevenueEvent(PlacementOf(format), info.revenue, info.networkName, info.adUnitId, info.placement,
                                info.format);
}

void AdService::ReportClickOnce(AdFormat format, bool& wasClicked) {
    // The exchange sets the flag and yields its old value, so only the first click is reported
    // until the flag is cleared: by CoShow for full-screen formats, by a paid impression for the
    // banner.
    if (!std::exchange(wasClicked, true)) _analytics->AddEvent("zq_ad_click", {{"placement", PlacementOf(format)}});
}

void AdService::ShowMediationDebugger() { Client<IAdClient>().ShowMediationDebugger(); }

void AdService::ResetAudioDevice() { Shared<AudioSystem>().ResetDevice(); }

} // namespace Velmora::HyperCasual
