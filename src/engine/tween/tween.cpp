/*
 * Gives callers chainable handles to nodes that Player or a sequence owns. Setters go through
 * Edit, which skips a node that is gone or of another kind, so a chain can go on after its tween
 * has ended. Sequence keeps its append point in the node, and Insert takes a tween from Player so
 * that only the sequence steps it.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/core/shared.h"
#include "engine/tween/player.h"

namespace Tween {

using namespace Engine;

namespace {

/// Applies the change if the tween still exists and is a `T`.
template <class T = Node, class Change>
Handle Edit(const Ref<Node>& node, Change change) {
    if (auto* edited = dynamic_cast<T*>(node.get())) change(*edited);
    return Handle(node);
}

// NaN fails the comparison too and becomes 0.
float NotNegative(float seconds) { return seconds > 0 ? seconds : 0; }

} // namespace

// A tween inside a sequence stays alive after its end, so being finished is asked separately.
bool Handle::isActive() const { return _node && _node->isActive() && !_node->isFinished(); }

bool Handle::isPlaying() const { return isActive() && !_node->isPaused; }

float Handle::duration() const { return _node ? _node->duration() : 0; }

Handle Handle::SetEase(Ease ease) const {
    return Edit(_node, [&](Node& node) { node.ease = ease; });
}

Handle Handle::SetDelay(float seconds) const {
    return Edit(_node, [&](Node& node) { node.delay = NotNegative(seconds); });
}

Handle Handle::SetLoops(int count, Loop loop) const {
    return Edit(_node, [&](Node& node) {
        // A negative count loops for ever.
        node.loops = count == 0 ? 1 : count;
        node.loop = loop;
    });
}

Handle Handle::SetRelative() const {
    // Read once, when the ends are fixed by From or at the tween's beginning, so in a chain this
    // goes before From.
    return Edit<ValueNode>(_node, [](ValueNode& node) { node.isRelative = true; });
}

Handle Handle::SetSpeedBased() const {
    // The seconds given at creation then count as units per second, until the tween begins and its
    // distance is known.
    return Edit<ValueNode>(_node, [](ValueNode& node) { node.isSpeedBased = true; });
}

Handle Handle::SetUnscaled() const {
    return Edit(_node, [](Node& node) { node.isUnscaled = true; });
}

Handle Handle::SetTarget(Ref<Object> target) const {
    return Edit(_node, [&](Node& node) {
        node.target = target;
        // Only the first target is kept here; later calls leave it.
        if (node.subject == Ref<Object>()) node.subject = target;
    });
}

Handle Handle::From(Value start) const {
    return Edit<ValueNode>(_node, [&](ValueNode& node) { node.StartFrom(start); });
}

Handle Handle::OnStart(Callback callback) const {
    return Edit(_node, [&](Node& node) { node.callbacks().onStart = std::move(callback); });
}

Handle Handle::OnUpdate(Callback callback) const {
    return Edit(_node, [&](Node& node) { node.callbacks().onUpdate = std::move(callback); });
}

Handle Handle::OnStepComplete(Callback callback) const {
    return Edit(_node, [&](Node& node) { node.callbacks().onStepComplete = std::move(callback); });
}

Handle Handle::OnComplete(Callback callback) const {
    return Edit(_node, [&](Node& node) { node.callbacks().onComplete = std::move(callback); });
}

Handle Handle::Pause() const {
    // Player heeds this but a sequence does not, so pausing a tween inside one does not hold it.
    return Edit(_node, [](Node& node) { node.isPaused = true; });
}

Handle Handle::Play() const {
    return Edit(_node, [](Node& node) { node.isPaused = false; });
}

void Handle::Kill() const {
    if (_node) _node->Kill();
}

Sequence Sequence::Create() {
    Sequence sequence;
    sequence._node = Shared<Player>().Add<SequenceNode>();
    return sequence;
}

Sequence Sequence::Append(const Handle& tween) const {
    // Appending A of 1 s, joining B of 3 s and appending C puts A and B at 0 and C at 3.
    Edit<SequenceNode>(_node, [&](SequenceNode& node) { node.lastAppendTime = node.cycleSeconds; });
    return Join(tween);
}

Sequence Sequence::Join(const Handle& tween) const {
    Edit<SequenceNode>(_node, [&](SequenceNode& node) { Insert(node.lastAppendTime, tween); });
    return *this;
}

Sequence Sequence::Insert(float time, const Handle& tween) const {
    Edit<SequenceNode>(_node, [&](SequenceNode& node) {
        if (!tween._node) return;
        // A speed-based tween has no length yet, and the sequence needs one now. The check comes
        // before Release, so a refused tween stays with the player.
        if (tween._node->isSpeedBased || tween._node->isNested || tween._node == _node) {
            throw std::invalid_argument("A sequence cannot hold itself, a speed-based tween or another's tween.");
        }
        node.Insert(NotNegative(time), Shared<Player>().Release(*tween._node));
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Edit<SequenceNode>(_node, [&](SequenceNode& node) {
        // After an interval a Join starts with the gap and an Append after it: at 2 and 3 for a 1
        // s gap in a 2 s sequence.
        node.lastAppendTime = node.cycleSeconds;
        node.cycleSeconds += NotNegative(seconds);
    });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // Without a sequence to take it in, the Delay would stay in the player and run the callback by
    // itself.
    return _node ? Append(Delay(0, std::move(callback))) : *this;
}

Handle Animate(std::function<Value()> get, std::function<void(Value)> set, Value end, float seconds) {
    // No target is set here, so whatever the accessors point to must outlive the tween or be named
    // with SetTarget.
    auto& node = Shared<Player>().Add<ValueNode>();
    node.get = std::move(get);
    node.set = std::move(set);
    node.end = end.parts;
    node.cycleSeconds = NotNegative(seconds);
    return Handle(node);
}

Handle Delay(float seconds, Handle::Callback callback) {
    // An empty sequence whose length is the interval; its end makes the callback.
    return Sequence::Create().AppendInterval(seconds).OnComplete(std::move(callback));
}

void Kill(Ref<Object> target) {
    // An empty target would match the tweens that have none.
    if (target) Shared<Player>().Kill(target);
}

} // namespace Tween
