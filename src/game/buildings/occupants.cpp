/*
 * Keeps one record per character, with the deactivation count its object had on entry. Reads go
 * through visits(), which first erases stale records, so even const calls may change the list.
 */
#include "game/buildings/occupants.h"

#include "game/characters/character.h"

namespace VavuroVero {

using namespace Engine;

void Occupants::Add(Character& character) {
    if (!Contains(character)) _visits.push_back({character, character.gameObject().deactivationCount()});
}

void Occupants::Remove(const Character& character) {
    std::erase_if(_visits, [&](const Visit& visit) { return visit.character == &character; });
}

int Occupants::CountPlayers() const {
    return static_cast<int>(
        std::ranges::count_if(visits(), [](const Visit& visit) { return visit.character->IsPlayer(); }));
}

bool Occupants::Contains(const Character& character) const {
    return std::ranges::any_of(visits(), [&](const Visit& visit) { return visit.character == &character; });
}

const std::vector<Occupants::Visit>& Occupants::visits() const {
    // A visitor recorded at count 2 is dropped once its object reports 3, even if it is active
    // again by then.
    std::erase_if(_visits, [](const Visit& visit) {
        return !visit.character || visit.character->gameObject().deactivationCount() != visit.deactivationCount;
    });
    return _visits;
}

} // namespace VavuroVero
