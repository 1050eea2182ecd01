#pragma once

#include <memory>
#include <vector>

#include "engine/tween/node.h"

namespace Tween {

/// Owns the tweens that are in no sequence, and advances them once a frame in the order they were made.
class Player {
public:
    template <class T>
    T& Add() {
        return static_cast<T&>(*_nodes.emplace_back(std::make_unique<T>()));
    }
    /// Gives the tween up to a sequence; null when the player does not hold it.
    std::unique_ptr<Node> Release(const Node& node);

    /// A tween made during the pass waits for the next one.
    void Advance();
    void Kill(const Engine::Ref<Engine::Object>& target);
    void Clear() { _nodes.clear(); }
    size_t count() const { return _nodes.size(); }

private:
    /// Releasing leaves a gap until the next pass.
    std::vector<std::unique_ptr<Node>> _nodes;
};

} // namespace Tween
