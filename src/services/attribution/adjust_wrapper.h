#pragma once

#include "engine/scene/component.h"
#include "services/attribution/attribution_info.h"
#include "services/keys/ad_keys.h"

namespace Velmora::HyperCasual {

/// Talks to the attribution service. Failures of the client are logged and go no further.
class AdjustWrapper final : public Engine::Component {
public:
    using AttributionInfo = HyperCasual::AttributionInfo;

    static void Describe(Engine::Fields<AdjustWrapper>& fields);

    void ManualStart();
    /// Sends the periodic engagement event.
    void ManualUpdate();
    void OnLevelStart();
    void OnLevelEnd(bool justLooped);
    void OnMediationInitialized();

    /// Nothing is sent for a missing or empty token.
    void SendEvent(const AdKeys::Key& token);
    void SendEvent(const AttributionEvent& event);
    /// Mirrors an analytics event.
    void SendEvent(const Analytics::Event& event);
    void SendUserProperty(const Analytics::UserProperty& userProperty);
    void SendAdRevenueEvent(double revenue, std::string networkName, std::string adUnitId, std::string placement);
    AttributionEvent GenerateGenericEvent(std::string eventName) const;
    /// Leaves out the standard parameters of advertisements.
    static void AddParameter(AttributionEvent& event, const Analytics::Param& param);

    /// Any thread may call it.
    void OnAttributionChanged(const AttributionResult& result) { _attributionList->Receive(result); }
    AttributionQueue& AttributionList() { return *_attributionList; }

    /// For trying the install-referrer parser on `debugJson`, or on a sample.
    void TestConvert();
    void TestOnAttributionChanged();

private:
    std::string debugPayload() const;

    float _engagementEventInterval = 30;
    std::string _debugJson;

    /// Shared with the client's callback, which may outlive this component.
    std::shared_ptr<AttributionQueue> _attributionList = std::make_shared<AttributionQueue>();
    std::unique_ptr<AdKeys> _adKeys = std::make_unique<AdKeys>();
    float _time = 0;
};

} // namespace Velmora::HyperCasual
