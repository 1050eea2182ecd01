#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/content/codec.h"
#include "engine/core/event.h"

namespace Engine {

class SceneObject;

/// The calls that content has bound to an event: [{"target": "Menu", "method": "Close", "argument": 3}, ...].
/// The method is one that a component of the target lists in its `Describe`, or the object's own "SetActive". Without
/// an "argument" it is passed the event's first, if it takes one.
class Bindings {
public:
    /// `passed` is the type of the event's first argument, or void.
    void Read(const Reader& reader, const std::type_info& passed);
    void Copy(const Bindings& from, const Remap& remap);
    void Call(const std::any& passed) const;
    bool empty() const { return _bindings.empty(); }

private:
    struct Binding {
        /// The component with the method, or the scene object for "SetActive".
        Ref<Object> target;
        std::string method;
        std::any argument;
    };

    static Binding ReadBinding(const Reader& reader, const std::type_info& passed);

    std::vector<Binding> _bindings;
};

namespace Detail {

/// How an event's first argument travels to a method that is called by name: an object as a Ref, the rest as copies.
template <class... Args>
struct Passed {
    using Type = void;
    static std::any Wrap() { return {}; }
};

template <class First, class... Rest>
struct Passed<First, Rest...> {
    using Plain = std::remove_cvref_t<First>;
    static constexpr bool isObject = std::is_same_v<First, Plain&>;
    using Type = std::conditional_t<isObject, Ref<Plain>, Plain>;
    static std::any Wrap(First first, Rest...) { return Type(first); }
};

} // namespace Detail

/// An event that is also a stored field. Raising it makes content's calls first, then the subscribers'.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    void operator()(Args... args) const {
        if (!_bindings.empty()) _bindings.Call(Detail::Passed<Args...>::Wrap(args...));
        Event<Args...>::operator()(args...);
    }

private:
    friend struct Codec<BoundEvent>;

    Bindings _bindings;
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(BoundEvent<Args...>& event, const Reader& reader) {
        event._bindings.Read(reader, typeid(typename Detail::Passed<Args...>::Type));
    }
    static void Copy(BoundEvent<Args...>& to, const BoundEvent<Args...>& from, const Remap& remap) {
        to._bindings.Copy(from._bindings, remap);
    }
};

} // namespace Engine
