#pragma once

#include <map>

#include "engine/graphics/screen.h"
#include "services/ads/ad_client.h"
#include "services/analytics/analytics_client.h"
#include "services/attribution/attribution_client.h"
#include "services/device/reachability.h"
#include "services/hub/store_review.h"
#include "services/hub/system_service.h"
#include "support/engine_test.h"

namespace Testing {

using namespace Velmora::HyperCasual;
using testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not,
    testing::SizeIs, testing::StartsWith;
using Lines = std::vector<std::string>;

/// Does nothing until the test raises one of its callbacks.
struct ScriptedAds final : IAdClient {
    void SetSdkKey(std::string_view key) override { sdkKey = key; }
    void Start() override {}
    bool isStarted() const override { return starts; }
    std::string countryCode() const override { return country; }
    void Load(AdFormat format, std::string_view) override { loadTimes[format].push_back(Engine::Time::unscaledTime()); }
    bool IsReady(AdFormat, std::string_view) const override { return fills; }
    void Show(AdFormat, std::string_view unitId, std::string_view placement) override;
    void CreateBanner(std::string_view, const Engine::Color&) override { calls.emplace_back("create banner"); }
    void SetBannerVisible(std::string_view, bool isVisible) override {
        calls.emplace_back(isVisible ? "show banner" : "hide banner");
    }
    void ShowMediationDebugger() override { calls.emplace_back("debugger"); }

    bool starts = true;
    bool fills = true;
    bool throwsOnShow = false;
    std::string country = "GB";
    std::string sdkKey;
    std::map<AdFormat, std::vector<double>> loadTimes;
    Lines calls;
};

/// Both analytics services, the crash reports, the store and the network. Each event is kept as "name key=value ...".
struct ScriptedServices final : IAnalyticsClient,
                                IAttributionClient,
                                ICrashReporter,
                                IReviewClient,
                                Velmora::IReachability {
    void CheckDependencies(std::function<void(Status)> onDone) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void Start(AttributionConfig given) override { config = std::move(given); }
    void Track(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    std::string deviceId() const override { return "D"; }
    void CheckTrackingAuthorization() override { ++trackingChecks; }
    void ReportException(std::string_view message) override { crashes.emplace_back(message); }
    void RequestFlow(Completion onDone) override { reviewSteps.push_back(std::move(onDone)); }
    void LaunchFlow(const std::string&, Completion onDone) override { reviewSteps.push_back(std::move(onDone)); }
    bool isReachable() const override { return isOnline; }

    bool holdsDependencyCheck = false;
    std::function<void(Status)> finishDependencyCheck;
    bool throwsOnEvents = false;
    bool isOnline = true;
    AttributionConfig config;
    int trackingChecks = 0;
    Lines events;
    Lines mirrored;
    /// Each event's name, as either service got it, in the order they got it.
    Lines arrivals;
    Lines crashes;
    std::vector<Completion> reviewSteps;
};

/// The shipped hub, started before the first scene as the game starts it, on scripted clients.
class HubTest : public EngineTest {
protected:
    /// Each test launches for itself, once it has scripted the clients.
    void SetUp() override {}
    void Configure(Engine::Runtime& runtime) override;
    virtual void ProvideClients(Engine::Runtime& runtime);

    /// Launches, runs until both formats are ready, and forgets the events so far.
    void LaunchAndSettle();
    /// Launches with that text as the hub's stored record.
    void LaunchWithRecord(std::string json);
    /// The object of that name below the hub.
    Engine::SceneObject& Named(std::string_view name) const;
    Lines TakeEvents() const { return std::exchange(services->events, {}); }
    static HubSaveData StoredRecord();

    Engine::Ref<SystemService> hub;
    /// A template of the test's own may take the hub's place.
    std::string hubPath = "Velmora/HyperCasual/Prefabs/SystemService";
    std::vector<AbTestEntry> entries;
    int groupDraws = 0;
    std::shared_ptr<Engine::FixedDisplay> display = std::make_shared<Engine::FixedDisplay>();
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedServices> services = std::make_shared<ScriptedServices>();

private:
    std::optional<std::string> _record;
};

} // namespace Testing
