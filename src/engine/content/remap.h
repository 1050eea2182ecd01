#pragma once

#include <unordered_map>

#include "engine/core/ref.h"

namespace Engine {

/// Pairs the parts of an original with the parts of its copy.
class Remap {
public:
    void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }

    /// A reference into the original leads into the copy; any other is kept.
    template <class T>
    Ref<T> operator()(const Ref<T>& ref) const {
        const auto found = _copies.find(dynamic_cast<const Object*>(ref.get()));
        return found == _copies.end() ? ref : Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

} // namespace Engine
