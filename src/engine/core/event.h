#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <list>
#include <memory>

#include "engine/core/ref.h"

namespace Engine {

/// Names one subscriber of one event.
enum class Subscription : std::uint64_t { None };

/// A multicast callback, raised in subscription order. A subscriber may change or destroy the event: one added during
/// a raise hears the next, and one removed is not called again.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    Subscription Add(Callback callback) { return Append({std::move(callback)}); }

    /// The subscriber is dropped when its owner is destroyed.
    Subscription Add(const Object* owner, Callback callback) {
        return owner->isAlive() ? Append({std::move(callback), owner}) : Subscription::None;
    }

    /// The method takes the event's arguments, or none. The owner may be given as an interface that it implements.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Add(T* owner, Method method) {
        const auto call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        };
        const auto* object = dynamic_cast<const Object*>(owner);
        return object->isAlive() ? Append({call, object, KeyOf(method)}) : Subscription::None;
    }

    void Remove(Subscription subscription) {
        RemoveIf([&](const Subscriber& each) { return each.id == subscription; });
    }
    /// Removes every subscriber of that owner.
    void Remove(const Object* owner) {
        RemoveIf([&](const Subscriber& each) { return each.owner == owner; });
    }
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveIf([&](const Subscriber& each) { return each.owner == owner && each.method == KeyOf(method); });
    }
    void Clear() {
        RemoveIf([](const Subscriber&) { return true; });
    }

    bool empty() const {
        if (!_state) return true;
        for (const Subscriber& each : _state->subscribers) {
            if (!each.isGone()) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        if (!_state || _state->subscribers.empty()) return;
        const Raising raising(_state);
        const auto last = std::prev(raising.state->subscribers.end());
        for (auto each = raising.state->subscribers.begin();; ++each) {
            if (!each->isGone()) each->callback(args...);
            if (each == last) break;
        }
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        Callback callback;
        Ref<const Object> owner;
        MethodKey method{};
        Subscription id{};

        bool isGone() const { return id == Subscription::None || owner.isExpired(); }
    };

    struct State {
        std::list<Subscriber> subscribers;
        std::uint64_t lastId = 0;
        int raiseDepth = 0;

        void Sweep() {
            if (raiseDepth == 0) subscribers.remove_if([](const Subscriber& each) { return each.isGone(); });
        }
    };

    /// Keeps the list alive and unswept while it is walked.
    struct Raising {
        std::shared_ptr<State> state;

        explicit Raising(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raiseDepth; }
        ~Raising() {
            --state->raiseDepth;
            state->Sweep();
        }
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Subscription Append(Subscriber subscriber) {
        if (!subscriber.callback) return Subscription::None;
        if (!_state) _state = std::make_shared<State>();
        subscriber.id = Subscription{++_state->lastId};
        return _state->subscribers.emplace_back(std::move(subscriber)).id;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!_state) return;
        for (Subscriber& each : _state->subscribers) {
            if (matches(each)) each.id = Subscription::None;
        }
        _state->Sweep();
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
