/*
 * Reports to the attribution service along two routes. Session, level and engagement events each
 * have a token of their own, while analytics events and user properties share one generic token
 * and carry their name as a callback parameter. ManualStart must run first, because it loads the
 * keys from which the tokens are read. Attribution results come the other way, into a queue shared
 * with the client's callback. Every client call is wrapped in Guard, so a failure does not reach
 * the caller.
 */
#include "services/attribution/adjust_wrapper.h"

#include "engine/content/fields.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/client.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

// The inner value is itself JSON held as text, hence the escaped quotes. Raw literals keep those
// backslashes, and the adjacent pieces join into one string.
constexpr std::string_view TestJson =
    R"({"fb_install_referrer":"{\"ad_id\":120207696347340767,\"ad_objective_name\":\"APP_INSTALLS\",)"
    R"(\"adgroup_id\":\"123456789\",\"adgroup_name\":\"AdGroupName\",\"campaign_id\":\"123456789\",)"
    R"(\"campaign_name\":\"CampaignName\",\"campaign_group_id\":\"123456789\",)"
    R"(\"campaign_group_name\":\"CampaignGroupName\",\"account_id\":\"123456789\",)"
    R"(\"publisher_platform\":\"PLATFORM\"}"})";

bool IsSet(const AdKeys::Key& key) { return key && !key->empty(); }

// These three names equal the ones FirebaseWrapper uses, so a change to one side splits the
// event's name between the services.
std::string MirroredName(const Analytics::Event& event) {
    using enum Analytics::EventType;
    switch (event.type) {
        case AppOpen: return "app_open";
        case LevelStart: return "level_start";
        case LevelEnd: return "level_end";
        default: return event.customName;
    }
}

// Advertisement parameters have no custom name, so they yield an empty key and AddParameter drops
// them. Of the ad impression's seven parameters only "ad_placement" is left.
std::string MirroredKey(const Analytics::Param& param) {
    using enum Analytics::ParamType;
    switch (param.type()) {
        case LevelName: return "level_name";
        case Index: return "index";
        default: return param.customName();
    }
}

struct MirroredValue {
    std::string operator()(std::int64_t value) const { return fmt::format("{}", value); }
    // Fixed notation avoids exponents, so a tiny revenue stays a plain decimal; 0.5 becomes
    // 0.500000000000000000.
    std::string operator()(double value) const { return fmt::format("{:.18f}", value); }
    std::string operator()(const std::string& value) const { return value; }
};

} // namespace

void AdjustWrapper::Describe(Fields<AdjustWrapper>& fields) {
    fields.Add("engagementEventInterval", &AdjustWrapper::_engagementEventInterval);
    fields.Add("debugJson", &AdjustWrapper::_debugJson);
}

void AdjustWrapper::ManualStart() {
    _adKeys = AdKeys::Instantiate();
    AttributionConfig config{
        .appToken = _adKeys->AdjustAppToken(),
        .environment = AttributionConfig::Environment::Production,
        .needsCost = true,
        .onAttributionChanged = [queue = _attributionList](const AttributionResult& result) { queue->Receive(result); },
        .receiverName = name(),
    };
    // An empty id is left unset in the configuration instead of being passed as an empty string.
    if (IsSet(_adKeys->FbAppId())) config.fbAppId = _adKeys->FbAppId();
    Guard([&] { Client<IAttributionClient>().Start(std::move(config)); });
    // Comes after Start, so the client has its configuration before the first event.
    SendEvent(_adKeys->AdjustSessionStartEventToken());
}

void AdjustWrapper::ManualUpdate() {
    _time += Time::deltaTime();
    if (_time < _engagementEventInterval) return;
    SendEvent(_adKeys->AdjustEngagementEventToken());
    // Subtracting keeps the remainder, so the average period holds: at an interval of 30, a time
    // of 30.5 sends and leaves 0.5. At most one event goes out per call; after a jump to 65, this
    // call leaves 35 and the next one sends again.
    _time -= _engagementEventInterval;
}

void AdjustWrapper::OnLevelStart() { SendEvent(_adKeys->AdjustLevelStartEventToken()); }

void AdjustWrapper::OnLevelEnd(bool justLooped) {
    SendEvent(_adKeys->AdjustLevelEndEventToken());
    // A loop is reported in addition to the level's end, not in its place.
    if (justLooped) SendEvent(_adKeys->AdjustLevelLoopEventToken());
}

void AdjustWrapper::OnMediationInitialized() {
    Guard([] { Client<IAttributionClient>().CheckTrackingAuthorization(); });
    Log::Info("Asked the attribution client to check the tracking authorization.");
}

void AdjustWrapper::SendEvent(const AdKeys::Key& token) {
    if (IsSet(token)) SendEvent(AttributionEvent{token});
}

// Token events, mirrored events and user properties all end in this overload.
void AdjustWrapper::SendEvent(const AttributionEvent& event) {
    Guard([&] { Client<IAttributionClient>().Track(event); });
}

void AdjustWrapper::SendEvent(const Analytics::Event& event) {
    // A LevelStart with "level_index" 3 becomes a generic event with event_name "level_start", the
    // device id and level_index "3".
    AttributionEvent mirror = GenerateGenericEvent(MirroredName(event));
    for (const Analytics::Param& param : event.parameters) AddParameter(mirror, param);
    SendEvent(mirror);
}

void AdjustWrapper::SendUserProperty(const Analytics::UserProperty& userProperty) {
    AttributionEvent event = GenerateGenericEvent("user_properties");
    for (const auto& pair : userProperty.pairs) event.callbackParameters.push_back(pair);
    SendEvent(event);
}

void AdjustWrapper::SendAdRevenueEvent(double revenue, std::string networkName, std::string adUnitId,
                                       std::string placement) {
    // The fields are filled by position, and network, unit and placement are all strings, so
    // swapping two of them would still compile.
    const AdRevenue record{"applovin_max_sdk",  revenue, "USD", std::move(networkName), std::move(adUnitId),
                           std::move(placement)};
    Guard([&] { Client<IAttributionClient>().TrackAdRevenue(record); });
}

AttributionEvent AdjustWrapper::GenerateGenericEvent(std::string eventName) const {
    std::string deviceId;
    // The id is asked for anew with each event. If the call fails, it stays empty and the event is
    // still built.
    Guard([&] { deviceId = Client<IAttributionClient>().deviceId(); });
    return {_adKeys->AdjustGenericEventToken(), {{"event_name", std::move(eventName)}, {"adid", std::move(deviceId)}}};
}

void AdjustWrapper::AddParameter(AttributionEvent& event, const Analytics::Param& param) {
    std::string key = MirroredKey(param);
    if (!key.empty()) event.callbackParameters.emplace_back(std::move(key), std::visit(MirroredValue(), param.value()));
}

std::string AdjustWrapper::debugPayload() const { return _debugJson.empty() ? std::string(TestJson) : _debugJson; }

void AdjustWrapper::TestConvert() {
    const auto parameter = AdjustFbInstallReferrerUtil::TryConvertFbInstallReferrer(debugPayload());
    Log::Info(parameter ? parameter->ToString() : "");
}

void AdjustWrapper::TestOnAttributionChanged() {
    // Goes into the same queue as the client's real results, so whoever drains it handles this
    // sample alike. The values follow the field order of AttributionResult, with the referrer JSON
    // last.
    OnAttributionChanged({"adid", "network", "adgroup", "campaign", "creative", "clickLabel", "trackerName",
                          "trackerToken", "costType", 100, "JPY", debugPayload()});
}

} // namespace Velmora::HyperCasual
