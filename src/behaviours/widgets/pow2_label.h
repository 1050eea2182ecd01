#pragma once

#include <cstdint>

#include "behaviours/widgets/sprite_label.h"

namespace Quillmoor {

/// Shows a number in a sprite label, in the short notation of `PowerOf2`.
class Pow2Label final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Pow2Label>& fields);

    void UpdateLabel();

private:
    /// Shows 2 to the power `count`, and names the label's object after it.
    void UpdateLabelBySendMessage(int count);

    Engine::Ref<SpriteLabel> _spriteLabel;
    std::uint64_t _number = 0;
};

} // namespace Quillmoor
