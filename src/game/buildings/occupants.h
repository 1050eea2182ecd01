#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace VavuroVero {

class Character;

/// The characters inside a trigger area, in order of entry. One that is deactivated gets no exit call, so it is
/// dropped when the list is next read.
class Occupants {
public:
    void Add(Character& character);
    void Remove(const Character& character);
    void Clear() { _visits.clear(); }

    int Count() const { return static_cast<int>(visits().size()); }
    int CountPlayers() const;
    bool Contains(const Character& character) const;
    Engine::Ref<Character> first() const { return visits().empty() ? nullptr : _visits.front().character; }

private:
    struct Visit {
        Engine::Ref<Character> character;
        unsigned deactivationCount;
    };

    const std::vector<Visit>& visits() const;

    mutable std::vector<Visit> _visits;
};

} // namespace VavuroVero
