#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

namespace Velmora::HyperCasual {

class AdjustWrapper;
class IFirebaseWrapper;

/// The one road by which analytics events leave. They wait, in order, until the app-analytics wrapper has finished
/// starting; then each goes to that service and to the attribution service.
class Analytics {
public:
    enum class EventType { AppOpen, LevelStart, LevelEnd, AdImpression, Custom };
    enum class ParamType { LevelName, Index, AdPlatform, AdSource, AdFormat, AdUnitName, Currency, Value, Custom };
    enum class ValueType { Int, Float, String };
    /// In the order of `ValueType`.
    using Value = std::variant<std::int64_t, double, std::string>;

    class Param {
    public:
        /// A longer text is cut to this many UTF-16 units, between characters.
        static constexpr int MaxTextLength = 99;

        Param(ParamType type, Value value);
        Param(std::string customName, Value value);

        ParamType type() const { return _type; }
        ValueType valueType() const { return static_cast<ValueType>(_value.index()); }
        /// Empty for a standard parameter.
        const std::string& customName() const { return _customName; }
        const Value& value() const { return _value; }

    private:
        ParamType _type;
        std::string _customName;
        Value _value;
    };

    struct Event {
        Event(std::string name, std::vector<Param> params)
            : type(EventType::Custom), customName(std::move(name)), parameters(std::move(params)) {}
        Event(EventType standardType, std::vector<Param> params) : type(standardType), parameters(std::move(params)) {}

        EventType type;
        /// Empty for a standard event.
        std::string customName;
        std::vector<Param> parameters;
    };

    struct UserProperty {
        std::vector<std::pair<std::string, std::string>> pairs;
    };

    /// The thread that makes it is the one that sends.
    explicit Analytics(Engine::Ref<AdjustWrapper> adjust);
    ~Analytics();

    void SetFirebase(std::unique_ptr<IFirebaseWrapper> firebase);
    /// Queues the session events.
    void Initialize(bool firstOpen);

    /// Any thread may add events. Those of another thread leave with the main thread's next send.
    void AddEvent(EventType type, std::string customName, std::vector<Param> parameters);
    void AddEvent(EventType type, std::vector<Param> parameters) { AddEvent(type, {}, std::move(parameters)); }
    void AddEvent(std::string customName, std::vector<Param> parameters = {}) {
        AddEvent(EventType::Custom, std::move(customName), std::move(parameters));
    }
    void AddErrorEvent(std::string message);
    void AddRevenueEvent(const std::string& userPlacement, double revenue, const std::string& networkName,
                         const std::string& adUnitId, const std::string& mediationPlacement,
                         const std::string& adFormat);
    /// Replaces the set that waits. Only one set is ever sent.
    void SetUserProperty(UserProperty properties);

    void TrySend();
    void ManualUpdate() { TrySend(); }

private:
    std::optional<Event> TakeOldest();
    void SendEvent(const Event& event);
    void SendUserProperty();

    const std::thread::id _mainThread = std::this_thread::get_id();
    /// Guards the queue alone, and is never held while a client is called.
    std::mutex _queueMutex;
    std::deque<Event> _eventQueue;
    std::optional<UserProperty> _userProperty;
    bool _userPropertySent = false;
    Engine::Ref<AdjustWrapper> _adjust;
    std::unique_ptr<IFirebaseWrapper> _firebase;
};

} // namespace Velmora::HyperCasual
