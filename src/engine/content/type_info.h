#pragma once

#include <memory>
#include <typeinfo>

#include "engine/content/fields.h"

namespace Engine {

/// How to make and fill one concrete class of component or asset.
struct TypeInfo {
    const std::type_info& type;
    /// Small, dense and unique; for tables, not for ordering.
    size_t index;
    /// Null for a class that cannot be made without arguments.
    std::unique_ptr<Object> (*make)();
    /// Works on the address of the whole object.
    const Description& (*description)();
};

namespace Detail {
size_t NextTypeIndex();
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        std::unique_ptr<Object> (*make)() = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            make = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        return TypeInfo{typeid(T), Detail::NextTypeIndex(), make, &DescriptionOf<T>};
    }();
    return info;
}

} // namespace Engine
