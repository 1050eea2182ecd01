/*
 * Steps tweens by index up to the count at the start, because a callback may add tweens, which can
 * move the vector's storage, or release one, which leaves a null slot. Empty slots and ended
 * tweens are erased only after the loop.
 */
#include "engine/tween/player.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace Tween {

using namespace Engine;

std::unique_ptr<Node> Player::Release(const Node& node) {
    const auto found =
        std::find_if(_nodes.rbegin(), _nodes.rend(), [&](const auto& each) { return each.get() == &node; });
    return found == _nodes.rend() ? nullptr : std::move(*found);
}

void Player::Advance() {
    bool hasEnded = false;
    for (size_t i = 0, count = _nodes.size(); i < count; ++i) {
        Node* node = _nodes[i].get();
        if (node && node->isActive() && !node->isPaused) {
            const float seconds = node->isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
            if (!Guard([&] { node->Advance(seconds); })) node->Kill();
        }
        hasEnded |= !node || !node->isActive();
    }
    if (hasEnded) std::erase_if(_nodes, [](const auto& node) { return !node || !node->isActive(); });
}

// Looks only at the tweens held here, so one inside a sequence goes on.
void Player::Kill(const Ref<Object>& target) {
    for (const auto& node : _nodes) {
        if (node && node->target == target) node->Kill();
    }
}

} // namespace Tween
