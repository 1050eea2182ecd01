/*
 * Sorts resource ids into kinds by their hundreds, and makes display strings for a time and an
 * icon.
 */
#include "game/stage/const.h"

#include <fmt/core.h>

#include "engine/math/scalar.h"
#include "utils/rich_text.h"

namespace VavuroVero {

using namespace Engine;

std::string Const::videoPlayIconTag() { return Utils::ToRichSpriteName("Icon_ImageIcon_Ad_00_s"); }

Const::ResourceType Const::GetResourceType(int id) {
    if (id == MoneyResourceID) return ResourceType::Money;
    // A round hundred has no kind: 100 gives `None`, as 10 does, while 101 to 199 give `Material`.
    switch (id % 100 == 0 ? 0 : id / 100) {
        case 1: return ResourceType::Material;
        case 2:
        case 4: return ResourceType::Product;
        case 3: return ResourceType::Garbage;
        default: return ResourceType::None;
    }
}

std::string Const::GetMinSecondTimeString(float second) {
    const int whole = Math::ToInt(second);
    // Hours are not split off: 3600 gives "60:00".
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

} // namespace VavuroVero
