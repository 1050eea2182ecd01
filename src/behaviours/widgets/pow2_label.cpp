/*
 * Turns a number into short text for a sprite label, either from the stored number or from an
 * exponent.
 */
#include "behaviours/widgets/pow2_label.h"

#include "behaviours/widgets/power_of_2.h"
#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void Pow2Label::Describe(Fields<Pow2Label>& fields) {
    fields.Add("_spriteLabel", &Pow2Label::_spriteLabel);
    fields.Add("_number", &Pow2Label::_number);
    fields.Method("UpdateLabel", &Pow2Label::UpdateLabel);
    fields.Method("UpdateLabelBySendMessage", &Pow2Label::UpdateLabelBySendMessage);
}

void Pow2Label::UpdateLabel() { _spriteLabel->UpdateImages(PowerOf2::ToPowerOf2Str(_number)); }

void Pow2Label::UpdateLabelBySendMessage(int count) {
    // A shift outside 0..63 is undefined in C++, so a count of 64 gives 0 here and -3 gives 1.
    const std::uint64_t num = count < 64 ? std::uint64_t{1} << std::max(count, 0) : 0;
    const std::string text = PowerOf2::ToPowerOf2Str(num);
    _spriteLabel->gameObject().SetName(text);
    _spriteLabel->UpdateImages(text);
}

} // namespace Quillmoor
