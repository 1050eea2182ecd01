/*
 * Reads a die's result from its orientation and animates throws that end in a chosen or random
 * orientation. The three Throw overloads meet in the last one, which takes the final rotation; the
 * others only work that rotation out. No physics decides the outcome: the number is settled before
 * the tween starts.
 */
#include "behaviours/physics/dice.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "utils/tweens.h"

namespace Quillmoor {
using namespace Engine;

void Dice::Describe(Fields<Dice>& fields) {
    fields.Add("_right", &Dice::_right);
    fields.Add("_top", &Dice::_top);
    fields.Add("_forward", &Dice::_forward);
}

int Dice::GetTopNumber() const {
    const Transform& own = transform();
    // Pairs each of the die's own axes, in world space, with the number on that face. Opposite
    // faces add up to 7, so three stored numbers give all six.
    const std::array<std::pair<Vector3, int>, 6> faces{{{own.up(), _top},
                                                        {-own.up(), bottom()},
                                                        {-own.right(), left()},
                                                        {own.right(), _right},
                                                        {own.forward(), _forward},
                                                        {-own.forward(), back()}}};
    int number = faces[0].second;
    float nearest = Math::Infinity;
    for (const auto& [axis, face] : faces) {
        const float angle = Math::Angle(Axis::Up, axis);
        // The smallest angle to world up wins. With the default numbers and the die's right side
        // pointing straight up, that axis scores 0 and the result is 3. On an exact tie the
        // earlier face in the list stays.
        if (angle < nearest) {
            nearest = angle;
            number = face;
        }
    }
    return number;
}

Tween::Sequence Dice::Throw(const Vector3& from, const Vector3& to, float duration) {
    const float x = static_cast<float>(Random::Range(0, 4));
    const float y = static_cast<float>(Random::Range(0, 4));
    const float z = static_cast<float>(Random::Range(0, 4));
    // Whole quarter turns leave the die flat on a face: (1, 0, 2) becomes Euler angles (90, 0,
    // 180).
    return Throw(from, to, duration, Math::Euler(Vector3(x, y, z) * 90.0f));
}

Tween::Sequence Dice::Throw(const Vector3& from, const Vector3& to, float duration, int diceNumber) {
    return Throw(from, to, duration, CalculateRotationForNumber(diceNumber));
}

Tween::Sequence Dice::Throw(const Vector3& from, const Vector3& to, float duration, const Quaternion& endRotation) {
    // Undoes an earlier Hide before the die is placed at its start.
    gameObject().SetActive(true);
    transform().SetPosition(from);
    const Vector3 facing = Math::ToEuler(Math::LookRotation(Math::Normalized(from - to)));
    transform().SetEulerAngles(facing * -360.0f);

    // Join runs the move alongside the turn, so both take the same duration and end together.
    return Tween::Sequence::Create()
        .Append(Tween::RotateTo(transform(), endRotation, duration).SetEase(Ease::OutSine))
        .Join(Utils::DOMove(transform(), to, duration, Ease::OutSine, Ease::OutBounce, Ease::OutSine));
}

Quaternion Dice::CalculateRotationForNumber(int number) {
    // The arguments are where the die's forward and up end up. For 2, forward points to world up,
    // which is the face that holds 2; for 5, forward points down, so the back face, 7 - 2, is on
    // top.
    switch (number) {
        case 1: return Math::LookRotation(Axis::Forward, Axis::Up);
        case 2: return Math::LookRotation(Axis::Up, Axis::Forward);
        case 3: return Math::LookRotation(-Axis::Forward, Axis::Right);
        case 4: return Math::LookRotation(-Axis::Forward, -Axis::Right);
        case 5: return Math::LookRotation(-Axis::Up, -Axis::Forward);
        case 6: return Math::LookRotation(Axis::Forward, -Axis::Up);
        default: Log::Error("Invalid number provided"); return {};
    }
}

void Dice::RotateByNumber(int number) { transform().SetRotation(CalculateRotationForNumber(number)); }

void Dice::Hide() { gameObject().SetActive(false); }

} // namespace Quillmoor
