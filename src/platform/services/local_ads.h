#pragma once

#include <optional>

#include "platform/services/ad_card.h"
#include "services/ads/ad_client.h"

namespace Platform {

/// Advertisements with no network behind them: each is a card of our own, and none earns revenue. There is no banner.
class LocalAds final : public Velmora::HyperCasual::IAdClient {
public:
    using AdFormat = Velmora::HyperCasual::AdFormat;

    /// Moves loads and the card on, and makes the callbacks. Call it at the start of each frame.
    void Advance(float seconds);

    void SetSdkKey(std::string_view) override {}
    /// Also reads the card's look, whose pictures take milliseconds to draw: the frame that first shows a card must
    /// not.
    void Start() override;
    bool isStarted() const override { return _isStarted; }
    std::string countryCode() const override { return {}; }
    void Load(AdFormat format, std::string_view unitId) override;
    bool IsReady(AdFormat format, std::string_view unitId) const override;
    /// Throws unless one is ready and no other is showing.
    void Show(AdFormat format, std::string_view unitId, std::string_view placement) override;
    void CreateBanner(std::string_view, const Engine::Color&) override {}
    void SetBannerVisible(std::string_view, bool) override {}
    void ShowMediationDebugger() override;

private:
    std::optional<float>& loadOf(AdFormat format) { return _loads.at(static_cast<size_t>(format)); }
    void AdvanceCard(float seconds);

    bool _isStarting = false;
    bool _isStarted = false;
    /// By full-screen format, the seconds that its load still takes: 0 when it is ready, nothing when none was asked
    /// for.
    std::array<std::optional<float>, 2> _loads;
    std::optional<AdCard> _card;
    AdFormat _shownFormat = AdFormat::Interstitial;
    bool _isCardNew = false;
};

} // namespace Platform
