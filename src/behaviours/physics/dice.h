#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Quillmoor {

/// A six-sided die that reads the number on top and throws itself along a bouncing path.
class Dice final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Dice>& fields);

    /// The number whose face points most nearly up.
    int GetTopNumber() const;

    /// To a random multiple of 90 degrees about each axis.
    Tween::Sequence Throw(const Engine::Vector3& from, const Engine::Vector3& to, float duration);
    /// To the rotation that shows the number on top, for the usual faces.
    Tween::Sequence Throw(const Engine::Vector3& from, const Engine::Vector3& to, float duration, int diceNumber);
    /// Shows the die at `from`, spun, and tweens it to `to` and the rotation.
    Tween::Sequence Throw(const Engine::Vector3& from, const Engine::Vector3& to, float duration,
                          const Engine::Quaternion& endRotation);

    /// For a die with 1 up, 2 forward and 3 right, whatever the fields say. Any number but 1 to 6 gives the identity.
    static Engine::Quaternion CalculateRotationForNumber(int number);
    void RotateByNumber(int number);
    void Hide();

    int bottom() const { return 7 - _top; }
    int left() const { return 7 - _right; }
    int back() const { return 7 - _forward; }

private:
    /// The numbers on the faces along its own +x, +y and +z.
    int _right = 3;
    int _top = 1;
    int _forward = 2;
};

} // namespace Quillmoor
