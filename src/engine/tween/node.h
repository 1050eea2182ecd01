#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Tween {

/// What every tween shares: timing, loops and callbacks. Handle is its public face.
class Node : public Engine::Object {
public:
    /// Rarely set, so kept out of the way of the per-frame fields.
    struct Callbacks {
        Handle::Callback onStart;
        Handle::Callback onUpdate;
        Handle::Callback onStepComplete;
        Handle::Callback onComplete;
        std::function<float(float)> customEase;
    };

    float cycleSeconds = 0;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isSpeedBased = false;
    /// A sequence plays it, and may play it again.
    bool isNested = false;
    /// It died because the target of a tween inside it did.
    bool isOrphaned = false;
    Engine::Ref<Engine::Object> target;
    /// Its first target. It dies with that too, because its accessors may point into it.
    Engine::Ref<Engine::Object> subject;

    Callbacks& callbacks();
    /// Without the delay; infinite when it loops for ever.
    float duration() const;
    bool isFinished() const { return _isFinished; }
    bool hasLostTarget() const { return target.isExpired() || subject.isExpired(); }
    bool isActive() const { return isAlive() && !hasLostTarget(); }
    void Kill() { Retire(); }

    void Advance(float seconds) {
        // Most frames of most tweens fall inside the first cycle, with nobody to tell.
        const double elapsed = _time + seconds - delay;
        if (!_hasBegun || _callbacks || elapsed + Tolerance >= cycleSeconds) return Seek(_time + seconds);
        _time += seconds;
        Show(Evaluate(ease, static_cast<float>(elapsed) / cycleSeconds), 0);
    }
    /// Moves to that time since its creation, delay included. Only moving forward makes callbacks.
    void Seek(double time);

protected:
    /// Frame times are floats, so thirty sixtieths of a second must count as half of one.
    static constexpr double Tolerance = 1e-6;

    /// Before the first `Show`.
    virtual void Begin() {}
    /// Shows the eased progress of one cycle.
    virtual void Show(float progress, int cycle) = 0;
    /// The cycle has run to its end and another begins.
    virtual void EndCycle(int) {}

private:
    void ShowAt(float progress, int cycle);
    void Call(Handle::Callback Callbacks::*callback);

    bool _hasBegun = false;
    bool _isFinished = false;
    int _cycle = 0;
    double _time = 0;
    std::unique_ptr<Callbacks> _callbacks;
};

/// Moves one value.
class ValueNode final : public Node {
public:
    std::function<void(Value)> set;
    std::function<Value()> get;
    Engine::Vector4 end;
    bool isRelative = false;
    /// The parts are degrees, and each takes the shorter way round.
    bool isAngle = false;

    /// Fixes both ends now and shows the start.
    void StartFrom(std::optional<Value> start);

private:
    void Begin() override;
    void Show(float progress, int cycle) override;
    void FixEnds(const Engine::Vector4& start);

    bool _areEndsFixed = false;
    Engine::Vector4 _start;
};

class SequenceNode final : public Node {
public:
    SequenceNode() { ease = Ease::Linear; }

    float lastAppendTime = 0;

    void Insert(float time, std::unique_ptr<Node> child);

private:
    struct Entry {
        float time;
        std::unique_ptr<Node> child;
    };

    void Show(float progress, int cycle) override;
    void EndCycle(int cycle) override;
    void MoveTo(double time);
    void Orphan();

    /// In order of time.
    std::vector<Entry> _entries;
    double _cursor = 0;
};

} // namespace Tween
