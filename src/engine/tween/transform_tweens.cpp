/*
 * Makes tweens that move, turn and scale a Transform, along two paths. Property builds a ValueNode
 * on a vector getter and setter; Coordinate and Turn go through To with accessors that hold the
 * Target, then name it with SetTarget. Turn tweens a bare progress and blends the rotations
 * itself, while PunchScale swaps the ease for a shape that returns to 0.
 */
#include <stdexcept>

#include "engine/core/shared.h"
#include "engine/scene/transform.h"
#include "engine/tween/player.h"

namespace Tween {

using namespace Engine;

namespace {

/// The accessors hold a plain pointer: a tween never outlives its target.
template <auto Get, auto Set>
ValueNode& Property(const Target& target, const Vector3& end, float seconds) {
    Transform* transform = &*target;
    auto& node = Shared<Player>().Add<ValueNode>();
    node.get = [transform] { return Value((transform->*Get)()); };
    node.set = [transform](Value value) { (transform->*Set)(value.As<Vector3>()); };
    node.end = Value(end).parts;
    // Zero, negative and NaN durations all become 0, which shows the end at the first step after
    // any delay.
    node.cycleSeconds = seconds > 0 ? seconds : 0;
    // SetTarget replaces only the target once this is set, so the tween still dies with the
    // Transform its accessors point to.
    node.subject = target;
    node.target = target;
    return node;
}

template <auto Get, auto Set>
Handle Angles(const Target& target, const Vector3& degrees, float seconds) {
    ValueNode& node = Property<Get, Set>(target, degrees, seconds);
    node.isAngle = true;
    return Handle(node);
}

template <auto Get, auto Set>
Handle Coordinate(const Target& target, int axis, float end, float seconds) {
    // Thrown before a tween is made, so none is left in the player.
    if (axis < 0 || axis > 2) throw std::out_of_range("An axis is 0, 1 or 2.");
    const auto set = [target, axis](float value) {
        // Reads the whole position at each step and replaces one axis, so tweens on different axes
        // can run together.
        Vector3 position = ((*target).*Get)();
        position[axis] = value;
        ((*target).*Set)(position);
    };
    return To([target, axis] { return ((*target).*Get)()[axis]; }, set, end, seconds).SetTarget(*target);
}

/// Tweens a progress from 0 to 1 and turns the object to `blend(rotation at the start, progress)`.
template <auto Get, auto Set, class Blend>
Handle Turn(const Target& target, float seconds, Blend blend) {
    // Shared, because the getter stores the rotation that the setter reads. The getter runs when
    // the tween begins, after its delay.
    const auto start = std::make_shared<Quaternion>();
    const auto begin = [target, start] {
        *start = ((*target).*Get)();
        return 0.0f;
    };
    const auto set = [target, start, blend](float progress) { ((*target).*Set)(blend(*start, progress)); };
    return To(begin, set, 1, seconds).SetTarget(*target);
}

auto Toward(const Quaternion& end) {
    // Unclamped, so that Back and Elastic eases can swing past either end.
    return [end](const Quaternion& start, float progress) { return Math::SlerpUnclamped(start, end, progress); };
}

/// Swings between fading peaks, each swing taking longer than the one before, and ends at 0.
float PunchShape(float progress, int swings, float elasticity) {
    // With 4 swings and elasticity 0.5 the peaks are 1, -0.375, 0.5 and 0. Swing -1 stands for the
    // rest position before the first.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing == swings - 1) return 0.0f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    // Swing lengths are 1, 2, 3 and so on. With 4 swings they add up to 10, so progress 0.35 is
    // time 3.5: past the first two, and 0.5 into the third, whose length is 3.
    float time = progress * static_cast<float>(swings * (swings + 1)) / 2;
    for (int swing = 0; swing < swings; ++swing) {
        const auto length = static_cast<float>(swing + 1);
        if (time < length) return Math::Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, time / length));
        time -= length;
    }
    return 0;
}

} // namespace

Handle Move(Target target, const Vector3& position, float seconds) {
    return Handle(Property<&Transform::position, &Transform::SetPosition>(target, position, seconds));
}

Handle LocalMove(Target target, const Vector3& position, float seconds) {
    return Handle(Property<&Transform::localPosition, &Transform::SetLocalPosition>(target, position, seconds));
}

Handle MoveAxis(Target target, int axis, float coordinate, float seconds) {
    return Coordinate<&Transform::position, &Transform::SetPosition>(target, axis, coordinate, seconds);
}

Handle LocalMoveAxis(Target target, int axis, float coordinate, float seconds) {
    return Coordinate<&Transform::localPosition, &Transform::SetLocalPosition>(target, axis, coordinate, seconds);
}

Handle LocalRotate(Target target, const Vector3& degrees, float seconds) {
    return Angles<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(target, degrees, seconds);
}

Handle RotateTo(Target target, const Quaternion& rotation, float seconds) {
    return Turn<&Transform::rotation, &Transform::SetRotation>(target, seconds, Toward(rotation));
}

Handle LocalRotateTo(Target target, const Quaternion& rotation, float seconds) {
    return Turn<&Transform::localRotation, &Transform::SetLocalRotation>(target, seconds, Toward(rotation));
}

Handle RotateBy(Target target, const Vector3& degrees, float seconds) {
    // Scales the degrees instead of blending toward an end rotation, so 720 degrees makes two full
    // turns. The product on the right turns about the object's own axes.
    return Turn<&Transform::localRotation, &Transform::SetLocalRotation>(
        target, seconds, [degrees](const Quaternion& start, float t) { return start * Math::Euler(degrees * t); });
}

Handle Scale(Target target, const Vector3& scale, float seconds) {
    return Handle(Property<&Transform::localScale, &Transform::SetLocalScale>(target, scale, seconds));
}

Handle Scale(Target target, float scale, float seconds) { return Scale(target, Vector3(scale), seconds); }

Handle PunchScale(Target target, const Vector3& punch, float seconds, int vibrato, float elasticity) {
    // A vibrato of 10 over 0.5 s gives 5 swings. At least 2 are needed, because the last one's
    // peak is 0 and a single swing would show nothing.
    const int swings = Math::Clamp(Math::ToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
    ValueNode& node = Property<&Transform::localScale, &Transform::SetLocalScale>(target, punch, seconds);
    // Makes the end the starting scale plus the punch, so a shape value of 1 is the full punch and
    // 0 the scale it began with.
    node.isRelative = true;
    // Takes the place of the node's ease, so SetEase has no effect on a punch.
    node.callbacks().customEase = [=](float t) { return PunchShape(t, swings, Math::Clamp01(elasticity)); };
    return Handle(node);
}

} // namespace Tween
