#include "game/resources/pile_overflow.h"

#include <algorithm>

namespace VavuroVero {

std::vector<int> PileOverflow::AllIds(const StackController& pile) const {
    std::vector<int> ids = pile.GetReservedResourceIds();
    ids.insert(ids.end(), _ids.begin(), _ids.end());
    return ids;
}

void PileOverflow::Refill(StackController& pile, Capacity capacity) {
    const auto count = std::min<std::ptrdiff_t>(std::ssize(_ids), _mostObjects - std::ssize(pile.GetReservedStacks()));
    if (count <= 0) return;
    pile.RestoreAndOffer(std::span(_ids).first(count), capacity);
    _ids.erase(_ids.begin(), _ids.begin() + count);
}

} // namespace VavuroVero
