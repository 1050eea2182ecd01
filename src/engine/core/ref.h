#pragma once

#include <cstddef>
#include <type_traits>
#include <typeindex>

#include "engine/core/object.h"

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);
}

/// A checked handle to an Object, or to an interface that an Object implements. It reads as empty once its target is
/// destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (!object || !object->isAlive()) return;
        _target = target;
        _generation = object->_generation;
        _expected = *_generation;
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.get()), _generation(other._generation), _expected(other._expected) {}

    /// Null when empty. Keep the pointer for no longer than the current call.
    T* get() const { return _generation && *_generation == _expected ? _target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) Detail::ThrowEmptyRef(typeid(T*));
        return target;
    }

    /// True when it once had a target, which has since been destroyed.
    bool isExpired() const { return _generation && *_generation != _expected; }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    /// Handles keep their identity after their target is destroyed, so they can still be found in a container.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _generation == other._generation && _expected == other._expected;
    }
    bool operator==(const T* target) const { return get() == target; }
    bool operator==(std::nullptr_t) const { return !get(); }

private:
    template <class U>
    friend class Ref;
    friend struct std::hash<Ref>;

    T* _target = nullptr;
    const std::uint64_t* _generation = nullptr;
    std::uint64_t _expected = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
requires std::is_polymorphic_v<T> Ref(T&)
->Ref<T>;

} // namespace Engine

/// For lookups only: the order of a hashed container differs from run to run.
template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return reinterpret_cast<size_t>(ref._generation) >> 3; }
};
