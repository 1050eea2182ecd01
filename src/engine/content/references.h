#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace Engine {

class Asset;
class Reader;

/// The class or interface that a reference or a load asks for.
struct Wanted {
    const std::type_info& type;
    bool (*matches)(Object& object);
    bool isAsset;

    template <class T>
    static Wanted Of() {
        return {typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; },
                std::is_base_of_v<Asset, T>};
    }
};

/// What a reference in content stands for: null for null, and a failure when it dangles.
Object* ResolveReference(const Reader& reader, const Wanted& wanted);

} // namespace Engine
