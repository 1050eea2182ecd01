#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace Engine {
class Transform;
}

/// A tween plays by itself from its creation, reads its start value on its first step, eases out-quad unless told
/// otherwise, and dies quietly with its target. Deactivating the target does not stop it.
namespace Tween {

class Node;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int Forever = -1;

/// Any tweened value, as up to four floats.
struct Value {
    Engine::Vector4 parts;

    Value(float value) : parts(value, 0, 0, 0) {}
    Value(const Engine::Vector2& value) : parts(value, 0, 0) {}
    Value(const Engine::Vector3& value) : parts(value, 0) {}
    Value(const Engine::Vector4& value) : parts(value) {}
    Value(const Engine::Color& value) : parts(value.r, value.g, value.b, value.a) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>) {
            return parts.x;
        } else if constexpr (std::is_same_v<T, Engine::Color>) {
            return {parts.x, parts.y, parts.z, parts.w};
        } else {
            return T(parts);
        }
    }
};

/// A checked handle to a tween or a sequence. Once that has completed or been killed every operation does nothing.
/// Awaiting it waits for either.
class Handle {
public:
    using Callback = std::function<void()>;

    Handle() = default;
    explicit Handle(Engine::Ref<Node> node) : _node(node) {}

    /// Neither completed nor killed.
    bool isActive() const;
    explicit operator bool() const { return isActive(); }
    /// Active and not paused.
    bool isPlaying() const;
    /// With all its loops and without its delay.
    float duration() const;

    Handle SetEase(Ease ease) const;
    Handle SetDelay(float seconds) const;
    Handle SetLoops(int count, Loop loop = Loop::Restart) const;
    /// The end value is an offset from the start.
    Handle SetRelative() const;
    /// The duration is a speed, in units per second. Not inside a sequence.
    Handle SetSpeedBased() const;
    /// Runs in real time, whatever the time scale.
    Handle SetUnscaled() const;
    /// What it dies with, and what `Tween::Kill` finds it by.
    Handle SetTarget(Engine::Ref<Engine::Object> target) const;
    /// Jumps to this value now and plays from it.
    Handle From(Value start) const;

    /// Each replaces the previous callback of its kind; null removes it.
    Handle OnStart(Callback callback) const;
    Handle OnUpdate(Callback callback) const;
    /// After each loop.
    Handle OnStepComplete(Callback callback) const;
    /// The tween is no longer active by then. Not called when it is killed.
    Handle OnComplete(Callback callback) const;

    Handle Pause() const;
    Handle Play() const;
    /// Stops it where it is.
    void Kill() const;

    auto operator co_await() const {
        return Engine::Until([handle = *this] { return !handle.isActive(); });
    }

    friend bool operator==(const Handle&, const Handle&) = default;

protected:
    friend class Sequence;

    Engine::Ref<Node> _node;
};

/// Plays tweens, pauses and callbacks on one timeline. It is linear, has no target unless given one, takes over the
/// tweens added to it, and dies when the target of one that has yet to finish does.
class Sequence : public Handle {
public:
    /// An empty handle; `Create` makes a sequence.
    Sequence() = default;
    static Sequence Create();

    /// After everything so far.
    Sequence Append(const Handle& tween) const;
    /// Together with what was last appended.
    Sequence Join(const Handle& tween) const;
    Sequence Insert(float time, const Handle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};

Handle Animate(std::function<Value()> get, std::function<void(Value)> set, Value end, float seconds);

/// Tweens a float, a vector or a colour through its accessors. Give it a target if they reach into an object.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Handle To(Get get, Set set, const std::type_identity_t<T>& end, float seconds) {
    return Animate([get]() mutable { return Value(get()); }, [set](Value value) mutable { set(value.As<T>()); }, end,
                   seconds);
}

/// Passes `set` each value from `start` to `end`.
template <class T, class Set>
Handle Between(const T& start, const T& end, float seconds, Set set) {
    return To([start] { return start; }, std::move(set), end, seconds);
}

/// Calls back after that long.
Handle Delay(float seconds, Handle::Callback callback);

/// Kills every tween with this target, except those inside sequences.
void Kill(Engine::Ref<Engine::Object> target);

// These have the transform as their target, and throw when it is empty.
using Target = Engine::Ref<Engine::Transform>;

Handle Move(Target target, const Engine::Vector3& position, float seconds);
Handle LocalMove(Target target, const Engine::Vector3& position, float seconds);
/// One coordinate only: 0 is x, 1 y, 2 z.
Handle MoveAxis(Target target, int axis, float coordinate, float seconds);
Handle LocalMoveAxis(Target target, int axis, float coordinate, float seconds);

/// To Euler angles, each the shorter way round.
Handle LocalRotate(Target target, const Engine::Vector3& degrees, float seconds);
/// Along the shortest arc.
Handle RotateTo(Target target, const Engine::Quaternion& rotation, float seconds);
Handle LocalRotateTo(Target target, const Engine::Quaternion& rotation, float seconds);
/// About its own axes by the whole of these angles, however large.
Handle RotateBy(Target target, const Engine::Vector3& degrees, float seconds);

Handle Scale(Target target, const Engine::Vector3& scale, float seconds);
Handle Scale(Target target, float scale, float seconds);

/// Swings the scale out by `punch` and back to rest, `vibrato` times a second and ever less far. `elasticity` is how
/// much of each swing returns past the rest scale, 0 to 1.
Handle PunchScale(Target target, const Engine::Vector3& punch, float seconds, int vibrato = 10, float elasticity = 1);

} // namespace Tween
