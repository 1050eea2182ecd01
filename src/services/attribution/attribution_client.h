#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::HyperCasual {

/// Where the service believes that an install came from.
struct AttributionResult {
    std::string adId;
    std::string network;
    std::string adGroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    /// JSON text from a social advertising network. It comes from outside and may be anything.
    std::string fbInstallReferrer;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };

    std::optional<std::string> appToken;
    Environment environment = Environment::Sandbox;
    bool needsCost = false;
    /// May be called on any thread, for as long as the client lives.
    std::function<void(const AttributionResult&)> onAttributionChanged;
    /// The scene object on whose behalf the callback is made.
    std::string receiverName;
    std::optional<std::string> fbAppId;
};

struct AttributionEvent {
    std::optional<std::string> token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// The attribution service. It is called on the main thread only.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;
    virtual void Start(AttributionConfig config) = 0;
    virtual void Track(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual std::string deviceId() const = 0;
    virtual void CheckTrackingAuthorization() = 0;
};

} // namespace Velmora::HyperCasual
