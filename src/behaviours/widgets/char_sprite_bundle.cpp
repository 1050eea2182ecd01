/*
 * Rebuilds the key set for number sprites, taking its letters from the same suffix table that
 * shortens the numbers.
 */
#include "behaviours/widgets/char_sprite_bundle.h"

#include "behaviours/widgets/power_of_2.h"

namespace Quillmoor {
using namespace Engine;

void CharSpriteBundle::NumberBundle() {
    _dict.Clear();
    for (int digit = 0; digit <= 9; ++digit) _dict.Add(std::to_string(digit), nullptr);
    for (const std::string_view suffix : PowerOf2::suffix) {
        if (!suffix.empty()) _dict.Add(std::string(suffix.substr(0, 1)), nullptr);
    }
}

} // namespace Quillmoor
