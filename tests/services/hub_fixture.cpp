/*
 * Implements clients that note the calls they get as lines of text, and the fixture that launches
 * the hub on them. Configure registers the services, then the display and the clients, and leaves
 * the making of the hub to a step before the first scene. Tests script the shared client objects
 * before a launch and read their lines after it. Those objects belong to the fixture, not to a
 * launch, so lines and flags carry over when a test launches again.
 */
#include "services/hub_fixture.h"

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "services/hub/ab_test.h"
#include "services/register.h"

namespace Testing {

using namespace Engine;

void ScriptedAds::Show(AdFormat, std::string_view unitId, std::string_view placement) {
    if (throwsOnShow) throw std::runtime_error("no surface");
    calls.push_back(fmt::format("show {} {}", unitId, placement));
}

void ScriptedServices::CheckDependencies(std::function<void(Status)> onDone) {
    finishDependencyCheck = std::move(onDone);
    if (!holdsDependencyCheck) finishDependencyCheck(Status::Available);
}

void ScriptedServices::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // Throws before anything is noted, so a refused event leaves no line in arrivals or events.
    if (throwsOnEvents) throw std::runtime_error("refused");
    arrivals.push_back(fmt::format("analytics {}", name));
    std::string& line = events.emplace_back(name);
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
}

void ScriptedServices::SetUserProperty(std::string_view key, std::string_view value) {
    events.push_back(fmt::format("property {}={}", key, value));
}

void ScriptedServices::Track(const AttributionEvent& event) {
    for (const auto& [key, value] : event.callbackParameters) {
        if (key == "event_name") arrivals.push_back(fmt::format("attribution {}", value));
    }
    // An event without a token starts with "-", so "- event_name=Tip" means that none was set.
    std::string& line = mirrored.emplace_back(event.token.value_or("-"));
    for (const auto& [key, value] : event.callbackParameters) line += fmt::format(" {}={}", key, value);
}

void ScriptedServices::TrackAdRevenue(const AdRevenue& paid) {
    mirrored.push_back(fmt::format("revenue {} {} {} {} {} {}", paid.source, paid.revenue, paid.currency, paid.network,
                                   paid.unit, paid.placement));
}

void HubTest::Configure(Runtime& runtime) {
    Velmora::RegisterServices(runtime.registry());
    runtime.Provide<IDisplay>(display);
    ProvideClients(runtime);
    runtime.registry().BeforeFirstScene([this] {
        // The record goes in before the hub is made, so the hub starts from it. The exchange
        // empties the field, so a later plain launch keeps what the hub itself saved.
        if (const auto record = std::exchange(_record, {})) Preferences::SetString(SystemService::SaveKey, *record);
        hub = Instantiate(Content::Load<SystemService>(hubPath));
        Scenes::KeepAcrossLoads(hub->gameObject());
        hub->ManualStart(entries.empty() ? VavuroVero::AbTest::entries() : entries, [this] { ++groupDraws; });
        hub->LoadRewarded();
    });
}

void HubTest::ProvideClients(Runtime& runtime) {
    runtime.Provide<IAdClient>(ads);
    runtime.Provide<IAnalyticsClient>(services);
    runtime.Provide<IAttributionClient>(services);
    runtime.Provide<ICrashReporter>(services);
    runtime.Provide<IReviewClient>(services);
    runtime.Provide<Velmora::IReachability>(services);
}

void HubTest::LaunchAndSettle() {
    // Only events and mirrored are cleared below; arrivals, crashes and the ad calls still hold
    // what the launch caused.
    Launch();
    ASSERT_TRUE(RunUntil([&] { return hub->RewardedReady() && hub->InterstitialReady(); }));
    services->events.clear();
    services->mirrored.clear();
}

void HubTest::LaunchWithRecord(std::string json) {
    _record = std::move(json);
    Launch();
}

SceneObject& HubTest::Named(std::string_view name) const {
    for (const auto& each : hub->FindAllInChildren<Transform>(Include::Inactive)) {
        if (each->name() == name) return each->gameObject();
    }
    throw std::runtime_error(fmt::format("The hub has no {}.", name));
}

// Reads the preference and not the hub's memory, so a change shows here only once it has been
// saved.
HubSaveData HubTest::StoredRecord() {
    return Record::FromJson<HubSaveData>(Preferences::GetString(SystemService::SaveKey));
}

} // namespace Testing
