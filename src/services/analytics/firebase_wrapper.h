#pragma once

#include "services/analytics/analytics.h"
#include "services/analytics/analytics_client.h"

namespace Velmora::HyperCasual {

/// The app-analytics side of the facade.
class IFirebaseWrapper {
public:
    virtual ~IFirebaseWrapper() = default;
    virtual bool Initializing() const = 0;
    virtual bool Ready() const = 0;
    virtual void SendEvent(const Analytics::Event& event) = 0;
    virtual void SendUserProperty(const Analytics::UserProperty& userProperty) = 0;
};

/// Turns events into calls of the app-analytics client, whose failures it logs.
class FirebaseWrapper final : public IFirebaseWrapper {
public:
    /// A dummy starts nothing and never becomes ready.
    explicit FirebaseWrapper(bool isDummy);

    bool Initializing() const override { return *_state == State::Initializing; }
    bool Ready() const override { return *_state == State::Ready; }
    void SendEvent(const Analytics::Event& event) override;
    void SendUserProperty(const Analytics::UserProperty& userProperty) override;

    /// Nothing for a parameter without a name.
    static std::optional<AnalyticsParameter> CreateFirebaseParameter(const Analytics::Param& param);

private:
    enum class State { Off, Initializing, Ready };

    /// Shared with the dependency check, which may outlive the wrapper.
    std::shared_ptr<State> _state = std::make_shared<State>(State::Off);
};

} // namespace Velmora::HyperCasual
