#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "services/ads/ad_client.h"
#include "services/ads/load_timer.h"

namespace Engine {
class Button;
}

namespace Velmora {
class AdKeys;
}

namespace Velmora::HyperCasual {

class Analytics;

/// Keeps advertisements loaded, shows them and reports on them. The hub starts and ticks it.
class AdService final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdService>& fields);

    /// Ends when the client has started or has failed to; that may be never.
    Engine::Routine CoStart(std::shared_ptr<Analytics> analytics, std::shared_ptr<const AdKeys> adKeys);
    void ManualUpdate();

    /// Cuts a back-off short. It does nothing while one is loaded or loading.
    void LoadRewarded();
    /// These two wait until the advertisement has closed, and end at once if none is ready or another plays.
    Engine::Routine CoShowInterstitial(std::string placement);
    Engine::Routine CoShowRewarded(std::string placement);
    void OnInterstitialEnd();
    void OnRewardedEnd();
    void HideBanner() { _bannerDisableRequested = true; }
    void ShowMediationDebugger();
    static void ResetAudioDevice();

    bool Playing() const { return _isPlaying; }
    /// The last show was closed or skipped, rather than refused or failed.
    bool LastAdShown() const { return _lastAdShown; }
    bool LastRewardedReceived() const { return _lastRewardedReceived; }
    bool IsInChina() const { return _isInChina; }
    bool RewardedReady() const { return _rewarded.timer.isReady(); }
    bool InterstitialReady() const { return _interstitial.timer.isReady(); }
    bool IsRewardedQueued() const { return _rewarded.timer.isQueued(); }
    bool IsInterstitialQueued() const { return _interstitial.timer.isQueued(); }
    bool IsRewardedLoading() const { return _rewarded.timer.isLoading(); }
    bool IsInterstitialLoading() const { return _interstitial.timer.isLoading(); }
    /// Whether it shows anything on the hub's overlay.
    bool AnyVisible() const;

private:
    struct FullScreenAd {
        AdFormat format;
        /// Empty switches the format off.
        std::string unitId;
        LoadTimer timer;
    };

    Engine::Routine CoStartClient(std::string sdkKey);
    void SubscribeBanner(IAdClient& client);
    void SubscribeFullScreen(IAdClient& client, FullScreenAd& ad);
    void ReadCountry(const IAdClient& client);

    static void RequestLoad(FullScreenAd& ad);
    static void CheckReadiness(FullScreenAd& ad);
    static void OnLoadFailed(FullScreenAd& ad);

    Engine::Routine CoShow(FullScreenAd* ad, std::string placement);
    Engine::Routine CoWaitAd();
    void OnEnd(FullScreenAd& ad);
    void OnDisplayFailed(FullScreenAd& ad);
    void OnEmergencyNext();
    void ShowEmergencyButton(bool isShown);
    void ReportRevenue(AdFormat format, const AdInfo& info);
    void ReportClickOnce(AdFormat format, bool& wasClicked);

    float _emergencyNextButtonWaitTime = 5;
    float _checkLoadStateInterval = 1;
    Engine::Ref<Engine::Button> _emergencyNextButton;

    std::shared_ptr<Analytics> _analytics;
    FullScreenAd _interstitial{AdFormat::Interstitial};
    FullScreenAd _rewarded{AdFormat::Rewarded};
    std::string _bannerUnitId;
    float _loadStateCheckTimer = 0;
    bool _isReady = false;
    bool _isPlaying = false;
    bool _lastAdShown = false;
    bool _lastRewardedReceived = false;
    bool _isInChina = false;
    bool _bannerDisableRequested = false;
    bool _currentBannerClicked = false;
    bool _currentFullScreenAdClicked = false;
    Engine::Subscription _firstBannerLoad = Engine::Subscription::None;
};

} // namespace Velmora::HyperCasual
