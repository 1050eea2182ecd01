/*
 * Turns a node's clock into a cycle number and an eased progress for Show, which sets a value or
 * moves a sequence's children. Seek begins the node once, plays out the cycles passed since the
 * last call, then shows where the clock stands. Callbacks and setters may kill the node or its
 * target, so isActive is asked again between steps. A sequence drives its children through Seek
 * too, in times counted from their entries.
 */
#include "engine/tween/node.h"

#include <algorithm>

namespace Tween {

using namespace Engine;

Node::Callbacks& Node::callbacks() {
    if (!_callbacks) _callbacks = std::make_unique<Callbacks>();
    return *_callbacks;
}

float Node::duration() const { return loops < 0 ? Math::Infinity : cycleSeconds * static_cast<float>(loops); }

void Node::Seek(double time) {
    const bool isForward = time >= _time;
    _time = time;
    const double elapsed = time - delay;
    if (!_hasBegun) {
        if (elapsed < -Tolerance) return;
        _hasBegun = true;
        // Reads the start value before onStart runs, so what onStart changes does not move the
        // start.
        Begin();
        Call(&Callbacks::onStart);
        if (!isActive()) return;
    }

    // With three cycles of 0.5 s, 1.2 s is cycle 2 at progress 0.4; 1.5 s is the end, still cycle
    // 2 but at progress 1.
    int cycle = 0;
    float progress = 1;
    const bool isAtEnd = elapsed + Tolerance >= (cycleSeconds > 0 ? duration() : 0);
    if (isAtEnd) {
        cycle = std::max(loops - 1, 0);
    } else if (elapsed < cycleSeconds) {
        progress = elapsed > 0 ? static_cast<float>(elapsed) / cycleSeconds : 0;
    } else {
        cycle = Math::ToInt(elapsed / cycleSeconds);
        progress = static_cast<float>(elapsed / cycleSeconds - cycle);
    }

    // However short the cycle, one frame plays no more than this many of them out.
    constexpr int MaxCyclesPerSeek = 1000;
    for (_cycle = std::max(_cycle, cycle - MaxCyclesPerSeek); _cycle < cycle; ++_cycle) {
        ShowAt(1, _cycle);
        if (isActive()) Call(&Callbacks::onStepComplete);
        if (!isActive()) return;
        EndCycle(_cycle);
    }
    _cycle = cycle;
    ShowAt(progress, cycle);

    // Set before the callbacks, so that a handle asked in onComplete already reads as inactive.
    _isFinished = isAtEnd;
    if (!isForward || (!_callbacks && !isAtEnd)) return;
    if (isActive()) Call(&Callbacks::onUpdate);
    if (isAtEnd && isActive()) Call(&Callbacks::onStepComplete);
    if (!isAtEnd || !isActive() || loops < 0) return;
    if (!isNested) Kill();
    Call(&Callbacks::onComplete);
}

void Node::ShowAt(float progress, int cycle) {
    // Mirrored before easing, so the way back retraces the way out: OutQuad at 0.25 of an odd
    // cycle shows 0.9375, its value at 0.75.
    if (loop == Loop::Yoyo && cycle % 2 == 1) progress = 1 - progress;
    Show(_callbacks && _callbacks->customEase ? _callbacks->customEase(progress) : Evaluate(ease, progress), cycle);
}

void Node::Call(Handle::Callback Callbacks::*callback) {
    if (!_callbacks || !((*_callbacks).*callback)) return;
    // A copy, since the callback may replace itself.
    const Handle::Callback copy = (*_callbacks).*callback;
    copy();
}

void ValueNode::StartFrom(std::optional<Value> start) {
    FixEnds(start ? start->parts : get().parts);
    // Without a start the ends trade places: a value at 5 with a relative end of 2 runs from 7
    // back to 5.
    if (!start) std::swap(_start, end);
    set(_start);
}

// Must run once only, since a relative end is added to the start. An angle from 350 to 10 gets the
// end 370.
void ValueNode::FixEnds(const Vector4& start) {
    _areEndsFixed = true;
    _start = start;
    if (isRelative) {
        end += start;
    } else if (isAngle) {
        for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + Math::DeltaAngle(start[axis], end[axis]);
    }
}

void ValueNode::Begin() {
    if (!_areEndsFixed) FixEnds(get().parts);
    if (!isSpeedBased) return;
    // Until here cycleSeconds holds units per second: a distance of 10 at speed 4 becomes 2.5 s.
    // Speed 0 never leaves the start.
    const float speed = cycleSeconds;
    cycleSeconds = speed > 0 ? glm::distance(_start, end) / speed : Math::Infinity;
}

void ValueNode::Show(float progress, int cycle) {
    if (loop == Loop::Incremental) progress += static_cast<float>(cycle);
    set(progress == 1 ? end : _start + (end - _start) * progress);
}

void SequenceNode::Insert(float time, std::unique_ptr<Node> child) {
    child->isNested = true;
    // An endless child would make the sequence's own cycle infinite.
    if (child->loops < 0) child->loops = 1;
    cycleSeconds = std::max(cycleSeconds, time + child->delay + child->duration());
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::time), {time, std::move(child)});
}

void SequenceNode::Show(float progress, int) {
    // Sums of float durations must not leave the last child a hair short of its end.
    MoveTo(progress >= 1 ? cycleSeconds + 1.0 : double{progress} * cycleSeconds);
}

void SequenceNode::Orphan() {
    // Lets an outer sequence tell this from a plain kill: it skips a killed child, but ends with
    // an orphaned one.
    isOrphaned = true;
    Kill();
}

void SequenceNode::EndCycle(int) {
    // Rewinds the children to their starts for the next cycle. A yoyo plays back from the end
    // instead.
    if (loop != Loop::Yoyo) MoveTo(-1);
}

void SequenceNode::MoveTo(double time) {
    const double from = std::exchange(_cursor, time);
    const bool isForward = time >= from;
    // By index: a callback may add to the sequence.
    for (size_t step = 0; step < _entries.size() && isActive(); ++step) {
        // Going back, the earliest child is set last, so its start wins where children share a
        // property.
        const Entry& entry = _entries[isForward ? step : _entries.size() - 1 - step];
        Node& child = *entry.child;
        const bool isReached = std::max(from, time) + Tolerance >= entry.time;
        // Going back, a finished child that spans 1 to 2 is left alone at 3 and moved again at
        // 1.5.
        const bool isPassed = child.isFinished() && (isForward || time > entry.time + child.delay + child.duration());
        if (!isReached || isPassed || !child.isAlive()) continue;
        if (child.hasLostTarget()) return Orphan();
        child.Seek(time - entry.time);
        if (child.isOrphaned) return Orphan();
    }
}

} // namespace Tween
