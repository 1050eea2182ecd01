/*
 * Translates analytics events into named calls of the app-analytics client. The constructor starts
 * a dependency check whose answer moves the shared state from Initializing to Ready or Off, and
 * Analytics holds its queue for as long as Initializing lasts. An event without a name is dropped
 * whole, a parameter without one is dropped alone.
 */
#include "services/analytics/firebase_wrapper.h"

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/client.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

// In the order of their enumerations, up to Custom.
constexpr std::array EventNames{"app_open", "level_start", "level_end", "ad_impression"};
constexpr std::array ParameterNames{"level_name", "index",        "ad_platform", "ad_source",
                                    "ad_format",  "ad_unit_name", "currency",    "value"};

// The enumerator's position picks the name: LevelEnd is 2 and gives "level_end". A new standard
// type therefore needs its name at the same position, or later names shift; a position past the
// table gives an empty name.
template <class Type>
std::string NameOf(Type type, std::span<const char* const> standardNames, const std::string& customName) {
    if (type == Type::Custom) return customName;
    const auto index = static_cast<size_t>(type);
    return index < standardNames.size() ? standardNames[index] : "";
}

} // namespace

FirebaseWrapper::FirebaseWrapper(bool isDummy) {
    // The state stays Off, which is neither initializing nor ready, so a dummy does not hold up
    // the events bound for attribution.
    if (isDummy) return;
    const auto onChecked = [state = _state](IAnalyticsClient::Status status) {
        const bool isAvailable = status == IAnalyticsClient::Status::Available;
        *state = isAvailable ? State::Ready : State::Off;
        // The state is settled before anything is logged, so whatever a log entry sets off already
        // sees the outcome.
        Log::Info("App analytics checked its dependencies at {:.3f} s: {}", Time::unscaledTime(), EnumName(status));
        if (!isAvailable) Log::Error("App analytics cannot start: {}", EnumName(status));
    };
    *_state = State::Initializing;
    // Initializing is set before this call because the answer may come inside it; set afterwards,
    // it would overwrite the answer and hold the queue for good. A failed call turns the state Off
    // for the same reason.
    if (!Guard([&] { Client<IAnalyticsClient>().CheckDependencies(onChecked); })) *_state = State::Off;
}

void FirebaseWrapper::SendEvent(const Analytics::Event& event) {
    const std::string name = NameOf(event.type, EventNames, event.customName);
    if (name.empty()) return;
    std::vector<AnalyticsParameter> parameters;
    for (const Analytics::Param& param : event.parameters) {
        if (auto parameter = CreateFirebaseParameter(param)) parameters.push_back(std::move(*parameter));
    }
    Guard([&] { Client<IAnalyticsClient>().LogEvent(name, parameters); });
}

void FirebaseWrapper::SendUserProperty(const Analytics::UserProperty& userProperty) {
    for (const auto& pair : userProperty.pairs) {
        // Guarded pair by pair, so one failure does not cost the remaining pairs.
        Guard([&] { Client<IAnalyticsClient>().SetUserProperty(pair.first, pair.second); });
    }
}

std::optional<AnalyticsParameter> FirebaseWrapper::CreateFirebaseParameter(const Analytics::Param& param) {
    std::string name = NameOf(param.type(), ParameterNames, param.customName());
    if (name.empty()) return std::nullopt;
    return AnalyticsParameter{std::move(name), param.value()};
}

} // namespace Velmora::HyperCasual
