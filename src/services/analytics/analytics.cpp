/*
 * Collects events in a queue and passes them on, one at a time, to the app-analytics wrapper and
 * to attribution. AddEvent may run on any thread but goes on to send only on the thread that built
 * the object; the others' events wait for the next TrySend. Nothing leaves before SetFirebase has
 * supplied a wrapper and that wrapper has stopped initializing. If it ends up off instead of
 * ready, attribution still gets everything. The user properties go ahead of the queued events.
 */
#include "services/analytics/analytics.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/graphics/system_info.h"
#include "engine/ui/text/utf8.h"
#include "services/analytics/firebase_wrapper.h"
#include "services/attribution/adjust_wrapper.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

// Counts units down and cuts before the character that would overrun. With 99 units, 98 Latin
// letters leave 1; an emoji above 0xFFFF needs 2, so the text ends after the 98 letters rather
// than inside a surrogate pair.
void CutToUtf16Units(std::string& text, int units) {
    for (std::string_view rest = text; !rest.empty();) {
        const size_t start = text.size() - rest.size();
        units -= Utf8::Take(rest) > 0xFFFF ? 2 : 1;
        if (units < 0) return text.resize(start);
    }
}

} // namespace

Analytics::Param::Param(ParamType type, Value value) : _type(type), _value(std::move(value)) {
    if (auto* text = std::get_if<std::string>(&_value)) CutToUtf16Units(*text, MaxTextLength);
}

// Delegates, so a custom parameter's text is cut as well; its name is not.
Analytics::Param::Param(std::string customName, Value value) : Param(ParamType::Custom, std::move(value)) {
    _customName = std::move(customName);
}

Analytics::Analytics(Ref<AdjustWrapper> adjust) : _adjust(adjust) {}

Analytics::~Analytics() = default;

void Analytics::SetFirebase(std::unique_ptr<IFirebaseWrapper> firebase) { _firebase = std::move(firebase); }

void Analytics::Initialize(bool firstOpen) {
    const Param version("version", std::string(SystemInfo::version()));
    if (firstOpen) AddEvent("zq_first_open", {version});
    AddEvent("zq_session_start", {version});
}

void Analytics::AddEvent(EventType type, std::string customName, std::vector<Param> parameters) {
    Event event = type == EventType::Custom ? Event(std::move(customName), std::move(parameters))
                                            : Event(type, std::move(parameters));
    {
        const std::scoped_lock lock(_queueMutex);
        _eventQueue.push_back(std::move(event));
    }
    // The lock must be gone by now: TrySend takes the same mutex again in TakeOldest, and
    // std::mutex is not recursive.
    if (std::this_thread::get_id() == _mainThread) TrySend();
}

void Analytics::AddErrorEvent(std::string message) { AddEvent("zq_error", {{"arg", std::move(message)}}); }

void Analytics::AddRevenueEvent(const std::string& userPlacement, double revenue, const std::string& networkName,
                                const std::string& adUnitId, const std::string& mediationPlacement,
                                const std::string& adFormat) {
    AddEvent("zq_revenue", {{"placement", userPlacement}, {"revenue", revenue}, {"ad_placement", mediationPlacement}});
    AddEvent(EventType::AdImpression, {{ParamType::AdPlatform, "AppLovin"},
                                       {ParamType::AdSource, networkName},
                                       {ParamType::AdUnitName, adUnitId},
                                       {ParamType::AdFormat, adFormat},
                                       {ParamType::Value, revenue},
                                       {ParamType::Currency, "USD"},
                                       {"ad_placement", mediationPlacement}});
    // This call skips the queue, so it can reach attribution before the two events above while
    // those still wait.
    _adjust->SendAdRevenueEvent(revenue, networkName, adUnitId, mediationPlacement);
}

void Analytics::SetUserProperty(UserProperty properties) {
    _userProperty = std::move(properties);
    TrySend();
}

void Analytics::TrySend() {
    if (!_firebase || _firebase->Initializing()) return;
    if (_userProperty && !_userPropertySent) SendUserProperty();
    while (true) {
        // Events are taken singly because a send may add another event on this thread. That starts
        // a nested TrySend, which may empty the queue; this loop then finds nothing and ends.
        const std::optional<Event> event = TakeOldest();
        if (!event) return;
        SendEvent(*event);
    }
}

std::optional<Analytics::Event> Analytics::TakeOldest() {
    const std::scoped_lock lock(_queueMutex);
    if (_eventQueue.empty()) return std::nullopt;
    std::optional<Event> oldest = std::move(_eventQueue.front());
    _eventQueue.pop_front();
    return oldest;
}

void Analytics::SendEvent(const Event& event) {
    // The failure of an exception's report would be reported in its turn, and so on for ever.
    std::optional<Log::Unheard> unheard;
    // The object lives to the end of the function, so it spans both sends.
    if (event.customName == "zq_exception") unheard.emplace();
    if (_firebase->Ready()) _firebase->SendEvent(event);
    _adjust->SendEvent(event);
}

void Analytics::SendUserProperty() {
    if (!_userProperty) return;
    // Set first: a failure logged on the way is reported, which sends again from inside this call.
    _userPropertySent = true;
    if (_firebase->Ready()) _firebase->SendUserProperty(*_userProperty);
    _adjust->SendUserProperty(*_userProperty);
}

} // namespace Velmora::HyperCasual
