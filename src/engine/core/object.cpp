#include "engine/core/object.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

/// Counters are reused but never freed, so a handle can be tested at any time, even after its engine has gone.
struct Generations {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> spare;
};

Generations& generations() {
    static Generations instance;
    return instance;
}

} // namespace

Object::Object() {
    auto& [all, spare] = generations();
    if (spare.empty()) {
        _generation = &all.emplace_back(0);
    } else {
        _generation = spare.back();
        spare.pop_back();
    }
}

void Object::Retire() {
    if (!_generation) return;
    ++*_generation;
    generations().spare.push_back(_generation);
    _generation = nullptr;
}

void Detail::ThrowEmptyRef(const std::type_info& pointer) {
    std::string name = TypeName(pointer);
    name.pop_back();
    throw std::logic_error("A reference to " + name + " was used, but it is empty or its target was destroyed.");
}

} // namespace Engine
