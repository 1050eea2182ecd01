/*
 * Declares three clients that share no state: each owns one TelemetryFile, whose path its
 * constructor sets, and needs no other call before it can record.
 */
#pragma once

#include "platform/services/telemetry_file.h"
#include "services/analytics/analytics_client.h"
#include "services/attribution/attribution_client.h"

// Clients that write what they are told into the data folder's "telemetry".
namespace Platform {

class LocalAnalytics final : public Velmora::HyperCasual::IAnalyticsClient {
public:
    LocalAnalytics();

    // The callback runs before this returns, so the caller must have set up whatever the callback
    // uses.
    void CheckDependencies(std::function<void(Status)> onDone) override { onDone(Status::Available); }
    void LogEvent(std::string_view name, std::span<const Velmora::HyperCasual::AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;

private:
    TelemetryFile _file;
};

class LocalCrashReporter final : public Velmora::HyperCasual::ICrashReporter {
public:
    LocalCrashReporter();

    void ReportException(std::string_view message) override;

private:
    TelemetryFile _file;
};

/// It attributes the install to nothing, so it never calls back.
class LocalAttribution final : public Velmora::HyperCasual::IAttributionClient {
public:
    LocalAttribution();

    // The configuration is dropped; Track and TrackAdRevenue work whether or not this was called.
    void Start(Velmora::HyperCasual::AttributionConfig) override {}
    void Track(const Velmora::HyperCasual::AttributionEvent& event) override;
    void TrackAdRevenue(const Velmora::HyperCasual::AdRevenue& revenue) override;
    // The same on every machine, so it cannot tell one install from another.
    std::string deviceId() const override { return "local"; }
    void CheckTrackingAuthorization() override {}

private:
    TelemetryFile _file;
};

} // namespace Platform
