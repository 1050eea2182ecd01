/*
 * Turns analytics events, crash messages and attribution events into JSON lines, with one file for
 * each client. Analytics and attribution events share AppendEvent and so have the same shape,
 * while user properties and crashes write members of their own.
 */
#include "platform/services/local_telemetry.h"

#include "engine/storage/files.h"

namespace Platform {

using namespace Engine;
using namespace Velmora::HyperCasual;

namespace {

// An event "level" with a number "score" of 3 becomes {"name":"level","params":{"score":3}}.
void AppendEvent(TelemetryFile& file, std::string_view name, std::span<const AnalyticsParameter> parameters) {
    file.Append([&](Writer line) {
        line.Member("name").Set(name);
        Writer params = line.Member("params");
        // Made an object up front, so an event without parameters still carries an empty one.
        params.MakeObject();
        for (const AnalyticsParameter& parameter : parameters) {
            // The visit passes each value in its own type, so a number is not written as text.
            std::visit([&](const auto& value) { params.Member(parameter.name).Set(value); }, parameter.value);
        }
    });
}

} // namespace

LocalAnalytics::LocalAnalytics() : _file(Files::InDataFolder("telemetry/analytics.jsonl")) {}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    AppendEvent(_file, name, parameters);
}

void LocalAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    _file.Append([&](Writer line) {
        line.Member("userProperty").Set(key);
        line.Member("value").Set(value);
    });
}

LocalCrashReporter::LocalCrashReporter() : _file(Files::InDataFolder("telemetry/crashes.jsonl")) {}

void LocalCrashReporter::ReportException(std::string_view message) {
    // A message may quote outside text of any length.
    constexpr size_t MaxBytes = 16 << 10;
    // The cut is at 16384 bytes; substr leaves a shorter message whole.
    _file.Append([&](Writer line) { line.Member("message").Set(message.substr(0, MaxBytes)); });
}

LocalAttribution::LocalAttribution() : _file(Files::InDataFolder("telemetry/attribution.jsonl")) {}

void LocalAttribution::Track(const AttributionEvent& event) {
    // The token is only the fallback name. A callback parameter "event_name" replaces it, and is
    // still written among the parameters; with neither, the name is empty.
    std::string name = event.token.value_or("");
    std::vector<AnalyticsParameter> parameters;
    for (const auto& [key, value] : event.callbackParameters) {
        if (key == "event_name") name = value;
        parameters.push_back({key, value});
    }
    AppendEvent(_file, name, parameters);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    const AnalyticsParameter parameters[] = {{"source", revenue.source},     {"revenue", revenue.revenue},
                                             {"currency", revenue.currency}, {"network", revenue.network},
                                             {"unit", revenue.unit},         {"placement", revenue.placement}};
    AppendEvent(_file, "ad_revenue", parameters);
}

} // namespace Platform
