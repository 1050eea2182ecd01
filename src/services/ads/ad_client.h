#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/math/color.h"

namespace Velmora::HyperCasual {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// One impression.
struct AdInfo {
    /// In US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string format;
};

/// What a client reports about one format. It raises them on the main thread, between frames, and a reward before the
/// close of its advertisement.
struct AdCallbacks {
    Engine::Event<> onLoaded;
    Engine::Event<> onLoadFailed;
    Engine::Event<> onDisplayFailed;
    Engine::Event<> onClicked;
    Engine::Event<> onRewardReceived;
    Engine::Event<> onClosed;
    Engine::Event<const AdInfo&> onRevenuePaid;
};

/// The advertisement mediation service.
class IAdClient {
public:
    virtual ~IAdClient() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Start() = 0;
    virtual bool isStarted() const = 0;
    /// The user's, once it has started.
    virtual std::string countryCode() const = 0;

    /// These three take the full-screen formats.
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
    virtual void Show(AdFormat format, std::string_view unitId, std::string_view placement) = 0;

    /// At the bottom centre of the screen, hidden until it is shown.
    virtual void CreateBanner(std::string_view unitId, const Engine::Color& background) = 0;
    virtual void SetBannerVisible(std::string_view unitId, bool isVisible) = 0;
    virtual void ShowMediationDebugger() = 0;

    AdCallbacks& callbacks(AdFormat format) { return _callbacks.at(static_cast<size_t>(format)); }

private:
    std::array<AdCallbacks, 3> _callbacks;
};

} // namespace Velmora::HyperCasual
